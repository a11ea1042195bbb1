#pragma once
// Pictures of the page leaving the program: the commands that save an
// image (33019) or a metafile (33022), the whole page copied for a word
// processor (32998), and `plotwise --export`.

#include <string>
#include <string_view>
#include <vector>

#include "platform/GkPicture.h"
#include "platform/GkTypes.h"

class GkCmdUI;
class GmObject;
class PlotwiseApp;

namespace PictureExport {

/// The resolutions the image dialog offers; the first is the default.
inline constexpr int kDpiChoices[] = {96, 150, 300, 600};
/// The widest range `--export --dpi` takes.
inline constexpr int kMinDpi = 1;
inline constexpr int kMaxDpi = 1200;

inline constexpr std::string_view kImageFailed = "エラー：出力に失敗しました。";
inline constexpr std::string_view kMetafileFailed = "エラー：メタファイル出力に失敗しました。";

/// Writes the picture of objects to path: empty when written, otherwise
/// what to tell the user (UTF-8): failed when no picture can be made, the
/// save problem with the path when the file cannot be written (any file
/// there is left as it was).
std::string Save(const std::vector<GmObject*>& objects, const std::string& path, GkPictureFormat format, int dpi,
                 std::string_view failed);

/// Runs 33019, 33022 or 32998; false when id is none of them.
bool RunCommand(PlotwiseApp& app, UINT id);
/// Enables them while the page holds an object; false for other ids.
bool UpdateCommand(UINT id, GkCmdUI* cmdUI);

/// `plotwise --export FILE OUT`: the page of a document or parts file as
/// a picture in the format OUT's extension names. Exit code 0, or 1 with
/// the reason on the message sink (standard error) and no OUT.
int ExportFile(const std::string& file, const std::string& out, int dpi);

}  // namespace PictureExport
