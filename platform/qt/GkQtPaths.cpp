/*
 * Returns the toolkit's writable per-user folders for app data and configuration as UTF-8.
 */
#include "platform/qt/GkQtPaths.h"

#include <QStandardPaths>

std::string GkAppLocalDataFolder() {
  return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation).toStdString();
}

std::string GkAppConfigFolder() {
  return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation).toStdString();
}
