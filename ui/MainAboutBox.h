#pragma once
// The about box (dialog 100): product icon, name and version, publisher
// and developer, and a link to the support page.

#include <QDialog>
#include <QLabel>

/// The support page the about box links to.
inline constexpr const char* kPlotwiseSupportAddress = "https://plotwise.example.org/support/";

/// A label that shows an address underlined in blue and opens it in the
/// default browser when pressed with the left button.
class MainLinkLabel final : public QLabel {
 public:
  MainLinkLabel(const QString& address, QWidget* parent);

 protected:
  void mousePressEvent(QMouseEvent* event) override;
};

class MainAboutBox final : public QDialog {
 public:
  explicit MainAboutBox(QWidget* parent);
  MainLinkLabel* Link() const { return link_; }

 private:
  MainLinkLabel* link_;
};
