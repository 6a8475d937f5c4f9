#pragma once
// A page that shows a form's sheet in a scroll area below its header. The
// sheet is made the first time the page is shown (or asked for): a company
// opened at start builds none of the sheets of the pages the user never
// visits. Until then the page keeps what it shows in its rules or figures,
// and the sheet shows them as they are when it is made.
#include <QString>

#include "kit/ui/pages.h"

class QScrollArea;

namespace formet {

class CSheetPage : public CPage {
  Q_OBJECT
 public:
  // Makes the sheet now if it is not made yet.
  void MakeSheetNow();
  bool HasSheet() const { return made_; }
  QScrollArea* ScrollArea() {
    MakeSheetNow();
    return scroll_;
  }
  // Showing the page makes its sheet first, so that it is shown with it.
  void setVisible(bool visible) override;

 protected:
  using CPage::CPage;

  struct Sheet {
    QWidget* sheet;
    QString title;  // the form's title line below the sheet (rich text)
  };
  // Makes the sheet's widgets.
  virtual Sheet MakeSheet() = 0;
  // Called once the sheet is on the page: brings it up to what the page holds.
  virtual void OnSheetMade() = 0;

 private:
  bool made_ = false;
  QScrollArea* scroll_ = nullptr;
};

}  // namespace formet
