#pragma once
// Formula elements on the clipboard: the bytes of the private format the
// formula editor copies and pastes, an archived list of elements. Putting
// the bytes on the clipboard is the editing tool's business.

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "formula/CEPart.h"

namespace CEElementClipboard {

/// The clipboard format's name.
inline constexpr std::string_view kFormatName = "PLOTWISE_VERSION_EDIT_1_0";

/// The elements as the format's bytes, in order. End markers stay where
/// they are; an element inside another one listed goes with that one, an
/// element listed twice goes once. Throws GkArchiveException for trees
/// too deep to read back.
std::vector<std::uint8_t> ToBytes(const std::vector<const CEPart*>& elements);

/// The elements the bytes hold, new and detached, owned by the caller.
/// All or nothing: damaged data (an end marker or null among them
/// included) throws GkArchiveException and leaves nothing behind. Bytes
/// after the list are ignored. Attributes the read made but no element
/// keeps are released.
std::vector<std::unique_ptr<CEPart>> FromBytes(const std::vector<std::uint8_t>& bytes);

}  // namespace CEElementClipboard
