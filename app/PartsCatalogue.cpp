/*
 * Reads the parts catalogue from the settings file named by PlotwiseAppModeSettings::FilePath,
 * section by section, and turns its file names into paths under the data folder.
 */
#include "app/PartsCatalogue.h"

#include <algorithm>

#include "app/PlotwiseSettings.h"
#include "platform/GkPrivateProfile.h"

namespace PartsCatalogue {

std::string Resolve(const std::string& dataDirectory, std::string name) {
  // name is taken by value so it can be changed here: "parts\beaker.qgt" with data folder "/d"
  // becomes "/d/parts/beaker.qgt".
  std::replace(name.begin(), name.end(), '\\', '/');
  return dataDirectory + "/" + name;
}

std::vector<PartsCataloguePage> Read(const std::string& settingsDirectory, const std::string& dataDirectory) {
  GkPrivateProfile profile(PlotwiseAppModeSettings::FilePath(settingsDirectory));
  profile.Load();
  std::vector<PartsCataloguePage> pages;
  for (int n = 0; n < kMaxPages; ++n) {
    const std::string section = "Page" + std::to_string(n);
    PartsCataloguePage page{profile.GetString(section, "PageName"), {}};
    if (page.name.empty()) break;
    for (int k = 0; k < kMaxItems; ++k) {
      const std::string number = std::to_string(k);
      const std::string caption = profile.GetString(section, "String" + number);
      const std::string picture = profile.GetString(section, "Bitmap" + number);
      const std::string file = profile.GetString(section, "FileName" + number);
      // An item missing any key ends this page's items, but the page is still kept, even with no
      // items.
      if (caption.empty() || picture.empty() || file.empty()) break;
      page.items.push_back({caption, Resolve(dataDirectory, picture), Resolve(dataDirectory, file)});
    }
    pages.push_back(std::move(page));
  }
  return pages;
}

}  // namespace PartsCatalogue
