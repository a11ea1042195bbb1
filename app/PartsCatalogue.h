#pragma once
// The catalogue of ready-made parts (laboratory instruments) that command
// 32972 offers: pages "Page%d" in "science.int", each with a tab caption
// ("PageName") and items k = 0, 1, ... with a caption ("String%d"), a
// picture ("Bitmap%d") and a parts file ("FileName%d"), file names taken
// relative to the data folder. A page list ends at the first page without
// a name, an item list at the first item missing any of its three keys.

#include <string>
#include <vector>

struct PartsCatalogueItem {
  std::string caption;  // CP932
  std::string picture;  // the path of the picture (UTF-8, as the file system names it)
  std::string file;     // the path of the parts file
};

struct PartsCataloguePage {
  std::string name;  // CP932
  std::vector<PartsCatalogueItem> items;
};

namespace PartsCatalogue {

/// More pages or items than anyone would browse are not read.
inline constexpr int kMaxPages = 100;
inline constexpr int kMaxItems = 1000;

/// The catalogue of "science.int" in settingsDirectory, names resolved in
/// dataDirectory; empty without the file or a first page.
std::vector<PartsCataloguePage> Read(const std::string& settingsDirectory, const std::string& dataDirectory);

/// A file name of the catalogue as a path in dataDirectory: "\" read as "/".
std::string Resolve(const std::string& dataDirectory, std::string name);

}  // namespace PartsCatalogue
