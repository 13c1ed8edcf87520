// The pictures built into the program. A ship photograph is added as one entry
// {"JPEG", "<NAME>", {bytes, size}} whose bytes are the complete JPEG file, for instance as an
// array written by `xxd -i NAME.jpg`. The program ships none: a design's stored photograph is
// then absent and the status card says "Picture not available".
#include <array>

#include "platform/Resources.h"

namespace {
constexpr std::array<TResource, 0> kPictures{};
}

std::span<const TResource> BuiltInResources() { return kPictures; }
