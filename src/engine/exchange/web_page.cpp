/*
 * Fills templates and escapes texts for the web pages. Write inserts values as they stand, so a
 * caller must first pass names through ScriptText or MarkupText; WriteItems does this itself.
 */
#include "engine/exchange/web_page.h"

#include <algorithm>

#include "engine/base/code_page.h"
#include "engine/base/number_text.h"
#include "engine/maps/map_text.h"

namespace tarvo {
namespace {

constexpr Slots<QStringView, kLoneStoreIcon> kIconFiles{
    u"blu-blank.png",     u"pink-blank.png",   u"grn-blank.png",  u"ltblu-blank.png",  u"red-circle.png",
    u"blu-circle.png",    u"ltblu-circle.png", u"grn-circle.png", u"pink-circle.png",  u"ylw-circle.png",
    u"purple-circle.png", u"blu-stars.png",    u"grn-stars.png",  u"ltblu-stars.png",  u"pink-stars.png",
    u"ylw-stars.png",     u"wht-stars.png",    u"red-stars.png",  u"purple-stars.png", u"wht-blank.png"};

const QString& ValueOf(QStringView name, PageWriter::Values values) {
  const auto* found = std::ranges::find(values, name, &PageWriter::Values::value_type::first);
  Q_ASSERT(found != values.end());
  return found->second;
}

}  // namespace

void PageWriter::Write(QStringView lines, Values values) {
  QString pattern = lines.sliced(1).toString();
  // The dollar signs go first: once line ends are CR LF, "$\n" would match nothing. Both steps
  // precede the values, which therefore keep their own dollar signs.
  pattern.replace("$\n", "\n").replace(u'\n', "\r\n");
  QString text;
  bool isName = false;
  // Pieces alternate between text and name: "a@n@b" gives a, n, b, and only n is looked up.
  for (const QStringView piece : QStringView(pattern).tokenize(u'@')) {
    text += isName ? QStringView(ValueOf(piece, values)) : piece;
    isName = !isName;
  }
  file_.Write(ToCodePage(text));
}

void PageWriter::WriteItems(const QStringList& items) {
  for (const QString& item : items) file_.WriteLine("         '<li> " + MarkupText(item) + " '+");
}

QString ScriptText(const QString& text, QChar quote) {
  QString safe;
  for (const QChar c : text) {
    if (c == quote || c == u'\\') {
      safe += u'\\' + QString(c);
    } else if (c == u'<' || c < u' ' || c > u'~') {
      safe += "\\u" + QString::number(c.unicode(), 16).rightJustified(4, u'0');
    } else {
      safe += c;
    }
  }
  return safe;
}

// Markup is escaped first, since the browser undoes the script's escapes before it reads the
// markup.
QString MarkupText(const QString& text) { return ScriptText(text.toHtmlEscaped(), u'\''); }

QString PageKeyText(MapKey key) { return MapNumberText(KeyNumber(key), u"#.##"); }

QString DegreesText(double degrees) { return ShortText(static_cast<float>(degrees)); }

Table<int> CycledIcons(const ChainTable& chains) {
  Table<int> icons = DealMarks(chains, kChainIcons);
  std::ranges::replace(icons, 0, kLoneStoreIcon);
  return icons;
}

QString IconAddress(QStringView file) { return "https://maps.google.com/mapfiles/kml/paddle/" + file.toString(); }

QString IconAddress(int icon) { return IconAddress(kIconFiles[icon]); }

}  // namespace tarvo
