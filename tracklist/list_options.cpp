/*
 * Finds the option that a switch value names, so that it can be read or set through an index. Both
 * operators share one lookup and differ only in whether the options are const.
 */
#include "tracklist/list_options.h"

namespace {

// Options is deduced with its constness, so const options yield a const reference and others a
// writable one, without a second copy of the switch.
template <class Options>
auto& SwitchOf(Options& options, ListSwitch option) {
    switch (option) {
        case ListSwitch::SpacesToUnderscores: return options.format.spacesToUnderscores;
        case ListSwitch::BackslashesToSpaces: return options.format.backslashesToSpaces;
        case ListSwitch::UnderscoresToSpaces: return options.format.underscoresToSpaces;
        case ListSwitch::CutExtension: return options.format.cutExtension;
        case ListSwitch::CutFirst: return options.format.cutFirst;
        case ListSwitch::CutBeforeLast: return options.format.cutBeforeLast;
        case ListSwitch::AddSub: return options.addSub;
        case ListSwitch::UpcaseDir: return options.upcaseDir;
        case ListSwitch::Random: return options.random;
        case ListSwitch::AddMp3: return options.addMp3;
        case ListSwitch::ExactTimes: return options.exactTimes;
        case ListSwitch::AllAudio: break;
    }
    return options.allAudio;
}

}  // namespace

bool& ListOptions::operator[](ListSwitch option) { return SwitchOf(*this, option); }

bool ListOptions::operator[](ListSwitch option) const { return SwitchOf(*this, option); }
