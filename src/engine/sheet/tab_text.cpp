#include "engine/sheet/tab_text.h"

#include <algorithm>

#include "engine/base/files.h"

namespace tarvo {
namespace {

bool IsSeparator(QChar c) { return c == u'\t' || c == u'\r' || c == u'\n'; }
// A field that begins with a quote is quoted too, or it could be read as opening a quoted field that ends further on.
bool NeedsQuotes(QStringView text) { return text.startsWith(u'"') || std::ranges::any_of(text, IsSeparator); }

QString TabLine(const Sheet& sheet, int row, const Block& block, Digits digits) {
  QStringList fields;
  for (int col = block.col; col <= block.col2; ++col) {
    if (sheet.ColumnAt(col).hidden) continue;
    QString text = digits == Digits::All ? sheet.Text(row, col) : sheet.Shown(row, col);
    fields << (NeedsQuotes(text) ? u'"' + text.replace("\"", "\"\"") + u'"' : text);
  }
  return fields.join(u'\t');
}

// Where the quoted field that opens at `at` ends: its closing quote, which a separator or the end follows. Within it
// each quote is doubled. Read character by character, so that any text is read alike, even one that is not valid
// UTF-16, such as a lone half of a surrogate pair from another program.
std::optional<qsizetype> ClosingQuote(QStringView text, qsizetype at) {
  for (qsizetype i = at + 1; i < text.size(); ++i) {
    if (text[i] != u'"') continue;
    if (i + 1 < text.size() && text[i + 1] == u'"') {
      ++i;
      continue;
    }
    if (i + 1 == text.size() || IsSeparator(text[i + 1])) return i;
    return std::nullopt;
  }
  return std::nullopt;
}

// Quotes count only around a field that needs them; any others belong to the text. A field that needs them begins with
// a doubled quote or holds a separator, so the test may look at it before its quotes are undoubled.
QString TakeField(const QString& text, qsizetype& at) {
  if (at < text.size() && text[at] == u'"') {
    if (const auto closing = ClosingQuote(text, at)) {
      const QStringView quoted = QStringView(text).sliced(at + 1, *closing - at - 1);
      if (NeedsQuotes(quoted)) {
        at = *closing + 1;
        return quoted.toString().replace("\"\"", "\"");
      }
    }
  }
  const qsizetype start = at;
  while (at < text.size() && !IsSeparator(text[at])) ++at;
  return text.mid(start, at - start);
}

}  // namespace

QString TabText(const Sheet& sheet, const Block& block, Digits digits) {
  QString text;
  for (int row = block.row; row <= block.row2; ++row) text += TabLine(sheet, row, block, digits) + "\r\n";
  return text;
}

QList<QStringList> SplitTabText(const QString& text, CopiedBy copier) {
  QList<QStringList> lines;
  for (qsizetype at = 0; at < text.size();) {
    QStringList fields{TakeField(text, at)};
    while (at < text.size() && text[at] == u'\t') fields << TakeField(text, ++at);
    if (copier == CopiedBy::Elsewhere && fields.size() > 1 && fields.back().isEmpty()) fields.removeLast();
    at += QStringView(text).sliced(at).startsWith(u"\r\n") ? 2 : 1;
    lines << fields;
  }
  return lines;
}

void WriteTabFile(const QString& path, const Sheet& sheet) {
  const Block used = sheet.Used();
  SafeFile file(path);
  for (const int row : OneTo(used.row2)) file.WriteLine(TabLine(sheet, row, used, Digits::Shown));
  file.Commit();
}

// The blocks' edges cut the bounding rectangle into pieces, each of which lies within a block or outside them all.
std::optional<Block> OneRectangle(const std::vector<Block>& blocks) {
  if (blocks.empty()) return std::nullopt;
  Block bounds = blocks.front();
  std::vector<int> rows, cols;  // Where a piece begins, and one past the last piece.
  for (const Block& block : blocks) {
    bounds = {std::min(bounds.row, block.row), std::min(bounds.col, block.col), std::max(bounds.row2, block.row2),
              std::max(bounds.col2, block.col2)};
    rows.insert(rows.end(), {block.row, block.row2 + 1});
    cols.insert(cols.end(), {block.col, block.col2 + 1});
  }
  for (auto* edges : {&rows, &cols}) {
    std::ranges::sort(*edges);
    edges->erase(std::unique(edges->begin(), edges->end()), edges->end());
  }
  for (std::size_t r = 0; r + 1 < rows.size(); ++r) {
    for (std::size_t c = 0; c + 1 < cols.size(); ++c) {
      const bool covered = std::ranges::any_of(blocks, [&](const Block& block) {
        return block.row <= rows[r] && rows[r] <= block.row2 && block.col <= cols[c] && cols[c] <= block.col2;
      });
      if (!covered) return std::nullopt;
    }
  }
  return bounds;
}

}  // namespace tarvo
