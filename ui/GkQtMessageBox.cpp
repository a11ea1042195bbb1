/*
 * Shows a Windows-style message box request as a Qt QMessageBox. IconOf and ButtonsOf read the
 * icon and button bits of the style. Show converts the CP932 text to UTF-8 and uses the product
 * caption. AnswerOf turns the pressed standard button back into an ID value. A yes/no/discard
 * style gets an extra destructive button, and a click on it is checked before AnswerOf and returns
 * IDDISCARD.
 */
#include "ui/GkQtMessageBox.h"

#include <QPushButton>
#include <QMessageBox>
#include <QString>

#include "platform/GkCp932.h"

namespace {

QMessageBox::Icon IconOf(UINT style) {
  // Only the icon bits are compared, and an unrecognised icon shows none.
  switch (style & MB_ICONMASK) {
    case MB_ICONSTOP:
      return QMessageBox::Critical;
    case MB_ICONQUESTION:
      return QMessageBox::Question;
    case MB_ICONEXCLAMATION:
      return QMessageBox::Warning;
    case MB_ICONINFORMATION:
      return QMessageBox::Information;
    default:
      return QMessageBox::NoIcon;
  }
}

QMessageBox::StandardButtons ButtonsOf(UINT style) {
  switch (style & MB_TYPEMASK) {
    case MB_OKCANCEL:
      return QMessageBox::Ok | QMessageBox::Cancel;
    case MB_YESNOCANCEL:
      return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case MB_YESNO:
    case MB_YESNODISCARD:  // the third button has a text of its own
      return QMessageBox::Yes | QMessageBox::No;
    default:
      return QMessageBox::Ok;
  }
}

int AnswerOf(int button, UINT style) {
  switch (button) {
    case QMessageBox::Ok:
      return IDOK;
    case QMessageBox::Yes:
      return IDYES;
    case QMessageBox::No:
      return IDNO;
    case QMessageBox::Cancel:
      return IDCANCEL;
    default:  // closed by the window manager
      // No standard button was pressed, so the answer comes from GkSafeAnswer for this style.
      return GkSafeAnswer(style);
  }
}

}  // namespace

int GkQtMessageBox::Show(std::string_view cp932Text, UINT style) {
  const QString caption = QString::fromUtf8(kGkProductCaption.data(), static_cast<qsizetype>(kGkProductCaption.size()));
  const QString text = QString::fromStdString(GkCp932::ToUtf8(cp932Text));
  QMessageBox box(IconOf(style), caption, text, ButtonsOf(style), owner_);
  QAbstractButton* discard = nullptr;
  if ((style & MB_TYPEMASK) == MB_YESNODISCARD) {
    discard = box.addButton(QStringLiteral("破棄"), QMessageBox::DestructiveRole);
    // Escape answers No, so closing the box never discards.
    box.setEscapeButton(QMessageBox::No);
  }
  const int button = box.exec();
  // The extra button's exec result is not a standard button, so the clicked button itself is
  // compared first.
  if (discard != nullptr && box.clickedButton() == discard) return IDDISCARD;
  return AnswerOf(button, style);
}
