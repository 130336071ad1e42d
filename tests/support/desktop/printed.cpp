/*
 * Prints to PDF by setting the controls inside Qt's printer dialog, and reads the file back with
 * pdftotext, pdfimages and pdfinfo, which the reading functions need on the machine.
 */
#include "support/desktop/printed.h"

#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPrintDialog>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTemporaryDir>

#include "support/engine/tools.h"

namespace tarvo {

Reply PrintToPdf(const QString& path, const PrintChoices& choices) {
  return [=](QDialog& dialog) {
    ASSERT_TRUE(qobject_cast<QPrintDialog*>(&dialog))
        << "Not the printer dialog: " << dialog.windowTitle().toStdString();
    auto* printers = dialog.findChild<QComboBox*>("printers");
    // Qt lists printing to a PDF file after the real printers, and the file name belongs to that
    // entry.
    printers->setCurrentIndex(printers->count() - 1);
    dialog.findChild<QLineEdit*>("filename")->setText(path);
    dialog.findChild<QSpinBox*>("copies")->setValue(choices.copies);
    if (choices.all) dialog.findChild<QRadioButton*>("printAll")->setChecked(true);
    dialog.accept();
  };
}

QStringList PrintedPages(const QString& path) {
  QStringList pages = ToolOutput("pdftotext", {"-layout", path, "-"}).split(u'\f');
  // pdftotext ends each page with a form feed, so two pages split into three parts, the last of
  // them empty.
  pages.removeLast();
  return pages;
}

QList<QImage> PrintedPictures(const QString& path) {
  const QTemporaryDir folder;
  ToolOutput("pdfimages", {"-png", path, folder.filePath("picture")});
  QList<QImage> pictures;
  // The files are numbered with leading zeros, as in picture-000.png, so order by name is order of
  // printing.
  for (const QString& name : QDir(folder.path()).entryList({"picture-*.png"}, QDir::Files, QDir::Name))
    pictures << QImage(folder.filePath(name));
  return pictures;
}

QSizeF PrintedPageSize(const QString& path, int page) {
  const QString number = QString::number(page);
  // Matches "Page 1 size: 595 x 842 pts" but not the "File size" line, which has no " x ". Without
  // a match the size is 0 x 0.
  const auto size = QRegularExpression(R"(size: +([\d.]+) x ([\d.]+))")
                        .match(ToolOutput("pdfinfo", {"-f", number, "-l", number, path}));
  return {size.captured(1).toDouble(), size.captured(2).toDouble()};
}

}  // namespace tarvo
