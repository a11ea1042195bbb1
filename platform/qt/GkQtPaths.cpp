#include "platform/qt/GkQtPaths.h"

#include <QStandardPaths>

std::string GkAppLocalDataFolder() {
  return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation).toStdString();
}
