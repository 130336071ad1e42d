// What the two web pages share: a writer that fills in templates, safe texts, and the markers' icons.
#pragma once

#include <QString>
#include <QStringList>
#include <initializer_list>
#include <utility>

#include "engine/analysis/chains.h"
#include "engine/base/files.h"

namespace tarvo {

// Writes a page piece by piece; Commit puts it in place. Throws Failure.
//
// A template is a raw string whose first line end does not count. @name@ stands for a value. A $ at the end of a line
// is not written: it keeps blanks before it from being lost to an editor.
class PageWriter {
 public:
  using Values = std::initializer_list<std::pair<QStringView, QString>>;

  explicit PageWriter(const QString& path) : file_(path) {}

  void Write(QStringView lines, Values values = {});

  // The lines of a list in an information window. Each item is plain text.
  void WriteItems(const QStringList& items);

  void Commit() { file_.Commit(); }

 private:
  SafeFile file_;
};

// `text` as it may stand between two of `quote` in a script; pure ASCII.
QString ScriptText(const QString& text, QChar quote);

// For a script string in apostrophes that is shown as markup.
QString MarkupText(const QString& text);

// 850 gives "8.5", 50 gives ".5".
QString PageKeyText(MapKey key);

// To the seven digits of a single.
QString DegreesText(double degrees);

inline constexpr int kChainIcons = 19;
inline constexpr int kLoneStoreIcon = 20;

// By chain: kLoneStoreIcon for a chain of one; the others take the icons in turn.
Table<int> CycledIcons(const ChainTable& chains);

QString IconAddress(QStringView file);
QString IconAddress(int icon);

inline const QString kSectorIconAddress =
    QStringLiteral("http://kh.google.com:80/flatfile?lf-0-icons/panoramio_blue_square.png");

}  // namespace tarvo
