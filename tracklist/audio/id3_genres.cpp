/*
 * Turns ID3 genre numbers into names and resolves the number references that genre texts may hold.
 * Id3GenreText first tries the whole text as a number, then a doubled parenthesis, then a
 * reference in parentheses, and both number cases go through ListedGenre to the same list. A
 * number that is not listed leaves the text as it was written.
 */
#include "tracklist/audio/id3_genres.h"

#include <iterator>

#include "platform/text_path.h"

namespace {

// The position in the list is the genre's number, so an entry may only be added at the end: one
// put in or taken out earlier would rename all those after it.
const char* const kId3Genres[] = {
    "Blues", "Classic Rock", "Country", "Dance", "Disco", "Funk", "Grunge", "Hip-Hop", "Jazz", "Metal", "New Age",
    "Oldies", "Other", "Pop", "R&B", "Rap", "Reggae", "Rock", "Techno", "Industrial", "Alternative", "Ska",
    "Death Metal", "Pranks", "Soundtrack", "Euro-Techno", "Ambient", "Trip-Hop", "Vocal", "Jazz+Funk", "Fusion",
    "Trance", "Classical", "Instrumental", "Acid", "House", "Game", "Sound Clip", "Gospel", "Noise",
    "Alternative Rock", "Bass", "Soul", "Punk", "Space", "Meditative", "Instrumental Pop", "Instrumental Rock",
    "Ethnic", "Gothic", "Darkwave", "Techno-Industrial", "Electronic", "Pop-Folk", "Eurodance", "Dream",
    "Southern Rock", "Comedy", "Cult", "Gangsta", "Top 40", "Christian Rap", "Pop/Funk", "Jungle", "Native US",
    "Cabaret", "New Wave", "Psychedelic", "Rave", "Showtunes", "Trailer", "Lo-Fi", "Tribal", "Acid Punk",
    "Acid Jazz", "Polka", "Retro", "Musical", "Rock & Roll", "Hard Rock", "Folk", "Folk-Rock", "National Folk",
    "Swing", "Fast Fusion", "Bebob", "Latin", "Revival", "Celtic", "Bluegrass", "Avantgarde", "Gothic Rock",
    "Progressive Rock", "Psychedelic Rock", "Symphonic Rock", "Slow Rock", "Big Band", "Chorus", "Easy Listening",
    "Acoustic", "Humour", "Speech", "Chanson", "Opera", "Chamber Music", "Sonata", "Symphony", "Booty Bass",
    "Primus", "Porn Groove", "Satire", "Slow Jam", "Club", "Tango", "Samba", "Folklore", "Ballad", "Power Ballad",
    "Rhythmic Soul", "Freestyle", "Duet", "Punk Rock", "Drum Solo", "A Cappella", "Euro-House", "Dance Hall", "Goa",
    "Drum & Bass", "Club-House", "Hardcore", "Terror", "Indie", "BritPop", "Negerpunk", "Polsk Punk", "Beat",
    "Christian Gangsta", "Heavy Metal", "Black Metal", "Crossover", "Contemporary Christian", "Christian Rock",
    "Merengue", "Salsa", "Thrash Metal", "Anime", "JPop", "SynthPop",
};

constexpr size_t kMostGenreDigits = 3;

// The number that all of `digits` writes, when it is one of the list's.
bool ListedGenre(const std::string& digits, std::string& name) {
    uint64_t number = 0;
    if (!ReadDigits(digits, kMostGenreDigits, number)) return false;
    name = Id3GenreName(static_cast<uint32_t>(number));
    // An empty name stands for a number outside the list, such as 148.
    return !name.empty();
}

}  // namespace

std::string Id3GenreName(uint32_t number) {
    return number < std::size(kId3Genres) ? kId3Genres[number] : std::string();
}

std::string Id3GenreText(const std::string& text) {
    std::string name;
    if (ListedGenre(text, name)) return name;
    // This must come before the search for a closing parenthesis: "((a)b" gives "(a)b" here, but
    // would be cut to "b" below.
    if (text.rfind("((", 0) == 0) return text.substr(1);
    const size_t close = text.find(')');
    if (text.empty() || text[0] != '(' || close == std::string::npos) return text;
    if (close + 1 < text.size()) return text.substr(close + 1);
    // For "(17)" the closing parenthesis is at 3, so the two characters from 1 are looked up.
    return ListedGenre(text.substr(1, close - 1), name) ? name : text;
}
