// The icons and types that the file dialogs show, told from what a folder's listing says of each entry.
#pragma once

#include <QFileIconProvider>

namespace tarvo {

// Qt's own provider reads a file to tell its type, on the window's thread as the dialog lists a folder: a file that
// never ends, as some in /proc do, would hold the program for good. This one never opens a file. It serves the
// dialog's own thread and the one that gathers the listing, so it holds nothing but what it made at the start.
class NameOnlyIconProvider : public QFileIconProvider {
 public:
  NameOnlyIconProvider();

  using QFileIconProvider::icon;
  QIcon icon(const QFileInfo& info) const override;
  QString type(const QFileInfo& info) const override;  // A file's, by the extension of its name.

 private:
  const QIcon drive_, folder_, file_;
};

}  // namespace tarvo
