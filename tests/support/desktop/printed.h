// Answers the printer dialog with a PDF file, and reads that file back:
//
//   app.Click("cmdPrint", {PrintToPdf(app.Path("out.pdf"))});
//   EXPECT_THAT(PrintedPages(app.Path("out.pdf")), ElementsAre(HasText("Map Key")));
#pragma once

#include <QImage>
#include <QSizeF>

#include "support/desktop/user.h"

namespace tarvo {

struct PrintChoices {
  int copies = 1;
  bool all = false;  // "All" in place of a selection that the dialog offers.
};

Reply PrintToPdf(const QString& path, const PrintChoices& choices = {});

// The text of each page, laid out as on the paper.
QStringList PrintedPages(const QString& path);

// The pictures on the pages, in order, at the resolution at which they were printed.
QList<QImage> PrintedPictures(const QString& path);

// In points. Pages count from 1.
QSizeF PrintedPageSize(const QString& path, int page);

}  // namespace tarvo
