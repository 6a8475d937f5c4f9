#include "forms/ui/sheet_page.h"

#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

#include "forms/ui/form_sheet.h"

namespace formet {

void CSheetPage::MakeSheetNow() {
  if (made_) return;
  made_ = true;
  const Sheet made = MakeSheet();
  auto* title = new QLabel(this);
  title->setObjectName(QStringLiteral("FormTitle"));
  title->setTextFormat(Qt::RichText);
  title->setText(made.title);
  scroll_ = SheetScrollArea(made.sheet, title, this);
  static_cast<QVBoxLayout*>(layout())->addWidget(scroll_, 1);
  OnSheetMade();
}

void CSheetPage::setVisible(bool visible) {
  if (visible) MakeSheetNow();
  CPage::setVisible(visible);
}

}  // namespace formet
