/*
 * Implements the vertex-name tool. A click hit-tests a polygon, splits the stored names into CP932
 * characters, and averages the polygon's vertices to find a middle. Inside one snapshot it then
 * creates a text for each vertex that has a name, places it outward from the middle, adds it to
 * the page and selects it. Undo and redo clear the selection first, then defer to the database.
 */
#include "controllers/GcDrawAngleStringController.h"

#include <cmath>
#include <vector>

#include "controllers/GcControllerManager.h"
#include "figures/GmPolygon.h"
#include "figures/GmString.h"
#include "model/GmModelManager.h"
#include "model/GmObjectKind.h"
#include "platform/GkCp932.h"
#include "platform/GkMessage.h"
#include "platform/GkNumeric.h"
#include "resources/PlotwiseCommands.h"

namespace {

GmModelManager& Model() { return GmModelManager::GetInstance(); }
GcSelection& Selection() { return GcControllerManager::GetInstance().GetSelection(); }

/// The names as characters, in order.
std::vector<std::string> Characters(const std::string& cp932) {
  std::vector<std::string> out;
  // DecodeCharacter reports how many bytes the character takes, so a multi-byte character stays
  // one entry. Example: "ABC" becomes {"A","B","C"}.
  for (std::size_t at = 0; at < cp932.size();) {
    char32_t cp = 0;
    const std::size_t n = GkCp932::DecodeCharacter(std::string_view(cp932).substr(at), cp);
    out.push_back(cp932.substr(at, n));
    at += n;
  }
  return out;
}

/// Where a vertex's name is centred: kNameGap beyond the vertex, seen from
/// the middle of the vertices (straight up from a vertex at the middle).
GkPoint NamePlace(GkPoint vertex, GkPointD middle) {
  double dx = vertex.x - middle.x;
  double dy = vertex.y - middle.y;
  const double length = std::hypot(dx, dy);
  // A vertex at the middle has no outward direction, so it points straight up (negative y).
  if (length < 1e-9) {
    dx = 0;
    dy = -1;
  } else {
    dx /= length;
    dy /= length;
  }
  const double gap = GcDrawAngleStringController::kNameGap;
  // Example: a vertex at (1000,0) with the middle at (0,0) gives the unit direction (1,0) and the
  // place (1300,0).
  return {GkToInt(vertex.x + dx * gap), GkToInt(vertex.y + dy * gap)};
}

}  // namespace

GcDrawAngleStringController::GcDrawAngleStringController() = default;

void GcDrawAngleStringController::Activate() {
  GcGeneralController::Activate();
  JoinLists(kCmdDrawVertexNames, kStrGuideVertexNames);
}

void GcDrawAngleStringController::Deactivate() {
  LeaveLists();
  // Leaving the tool clears the selection, so the names it selected stay selected no longer.
  Selection().Clear();
}

bool GcDrawAngleStringController::OnUpdateCommand(UINT id, GkCmdUI* cmdUI) {
  return GcGeneralController::OnUpdateCommand(id, cmdUI);
}

bool GcDrawAngleStringController::OnCommand(UINT id) { return GcGeneralController::OnCommand(id); }

bool GcDrawAngleStringController::CanUndo() { return Model().GetDatabase().CanUndo(); }

bool GcDrawAngleStringController::Undo() {
  // The selection is cleared before the undo, because an undo replaces every page object and the
  // selection would otherwise hold the replaced objects.
  Selection().Clear();
  Model().GetDatabase().Undo();
  return true;
}

bool GcDrawAngleStringController::CanRedo() { return Model().GetDatabase().CanRedo(); }

bool GcDrawAngleStringController::Redo() {
  Selection().Clear();
  Model().GetDatabase().Redo();
  return true;
}

void GcDrawAngleStringController::OnClick(int x, int y, UINT, GkSurface*) {
  GmObjectDatabase& page = Model().GetDatabase();
  // Any hit that is not a GmPolygon, including other figures, gets the message.
  auto* polygon = dynamic_cast<GmPolygon*>(page.HitTestFigureLoose(x, y));
  if (polygon == nullptr) {
    ShowMessage(GkCp932::FromUtf8("多角形を選択してください。").bytes, MB_OK | MB_ICONEXCLAMATION);
    return;
  }
  std::vector<GkPoint> vertices;
  polygon->GetVertices(vertices);
  const std::vector<std::string> names = Characters(names_);
  // This returns before TakeSnapshot, so an empty polygon or an empty name string leaves no undo
  // step.
  if (vertices.empty() || names.empty()) return;
  GkPointD middle;
  for (const GkPoint& v : vertices) {
    middle.x += v.x;
    middle.y += v.y;
  }
  // The middle is the plain average of the vertices. Example: the square (0,0), (1000,0),
  // (1000,1000), (0,1000) gives (500,500).
  middle.x /= static_cast<double>(vertices.size());
  middle.y /= static_cast<double>(vertices.size());
  // A single snapshot taken before all the texts makes one undo remove every name.
  page.TakeSnapshot();
  Selection().Clear();
  // Only the shorter count is used. Example: a pentagon with "ABC" gets three texts, and two
  // vertices stay unnamed.
  for (std::size_t i = 0; i < vertices.size() && i < names.size(); ++i) {
    GmObject* made = Model().GetFactory().CreateObject(kKindString);
    auto* text = dynamic_cast<GmString*>(made);
    // If the factory returns something that is not a string, it is deleted and the loop stops;
    // texts already added stay on the page.
    if (text == nullptr) {
      delete made;
      return;
    }
    text->SetLogFont(GmString::TextPageFont());
    text->SetText(names[i]);
    // The text's corner is its origin: its middle goes to the name's place.
    const GkRect box = text->GetBox();
    const GkPoint at = NamePlace(vertices[i], middle);
    // Example: a 200×300 box with the place at (1300,0) gives the rectangle (1100,-300)–(1300,0).
    text->SetTextRect(at.x - box.Width(), at.y - box.Height(), at.x, at.y);
    if (!page.AddObject(text, false)) {
      // A text the page refuses is handed back to the factory, and the remaining vertices still
      // get their names.
      Model().GetFactory().Discard(text);
      continue;
    }
    Selection().Add(text);
  }
}
