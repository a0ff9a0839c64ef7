#include "platform/filesystem.h"

bool PassesMask(uint32_t attributes, uint32_t mask) {
    const uint32_t special = faHidden | faSysFile | faVolumeID | faDirectory;
    return (attributes & special & ~mask) == 0;
}
