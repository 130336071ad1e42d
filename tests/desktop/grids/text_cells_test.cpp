// Texts typed and pasted into cells: each cell holds what its record keeps, and a paste is taken whole or refused.
#include <QClipboard>
#include <QLineEdit>
#include <QMimeData>

#include "desktop/grids/grid_fixture.h"
#include "engine/model/model_file.h"

namespace tarvo {
namespace {

using namespace Qt::StringLiterals;

class TextCells : public GridTest {
 protected:
  static int Col(const QString& heading) {
    const Sheet& cells = Driver::Cells(kFacilities);
    for (const int col : OneTo(cells.Columns())) {
      if (cells.ColumnAt(col).heading == heading) return col;
    }
    ADD_FAILURE() << heading.toStdString();
    return 1;
  }

  // Onto the cell: the reason it was refused, if it was.
  QString PasteOnto(int row, int col, const QString& text) {
    QApplication::clipboard()->setText(text);
    Highlight(kFacilities, {{row, col, row, col}});
    app.Key(Qt::Key_V, Qt::ControlModifier);
    return View(kFacilities).Refusal();
  }

  // Into the cell's open editor, over all that it holds, and the entry finished.
  QString PasteInto(int row, int col) {
    Highlight(kFacilities, {{row, col, row, col}});
    app.Key(Qt::Key_Return);
    app.Key(Qt::Key_A, Qt::ControlModifier);
    app.Key(Qt::Key_V, Qt::ControlModifier);
    const QString refusal = View(kFacilities).Refusal();
    app.Key(Qt::Key_Return);
    return refusal;
  }

  Model Saved(const QString& name) {
    app.Run("mnuFSaveAs", {Enter(app.Path(name))});
    NoFeedback silent;
    return ReadData(app.Path(name), silent).value();
  }
};

// Every text column of the grid, with the width that the file keeps: a text that fills it is typed, pasted, saved and
// read back whole; one more character is where typing stops, and a paste of it is refused, naming the cell.
TEST_F(TextCells, EachTextCellHoldsWhatItsRecordKeeps) {
  const auto extra = [](QString FacilityExtra::*field) {
    return [field](const Facility& f) { return f.Extra.*field; };
  };
  using Field = std::function<QString(const Facility&)>;
  const struct {
    QString heading;
    int width;
    Field field;
  } cases[] = {
      {"name", 16, &Facility::Name},
      {"cross street", 32, &Facility::XStreet},
      {"hours", 32, &Facility::Hours},
      {"Rx hours", 32, &Facility::RxHours},
      {"adjacent retail", 32, &Facility::AdjRetail},
      {"comment", 8, &Facility::Comment},
      {"address", 30, extra(&FacilityExtra::Address)},
      {"quadrant", 2, extra(&FacilityExtra::Quadrant)},
      {"city", 25, extra(&FacilityExtra::City)},
      {"state", 2, extra(&FacilityExtra::State)},
      {"zipcode", 10, extra(&FacilityExtra::Zipcode)},
      {"phone", 12, extra(&FacilityExtra::Phone)},
      {"center name", 25, extra(&FacilityExtra::ShopCtr)},
      {"supplier", 20, extra(&FacilityExtra::Supplier)},
      {"chain", 16, extra(&FacilityExtra::Chain)},
      {"facil type", 5, extra(&FacilityExtra::FacType)},
      {"loc type", 5, extra(&FacilityExtra::LocType)},
      {"QZC_ID", 10, extra(&FacilityExtra::QzcId)},
  };
  Start();
  const Sheet& cells = Driver::Cells(kFacilities);
  int texts = 0;
  for (const int col : OneTo(cells.Columns())) texts += cells.FormatAt(1, col).kind == CellKind::Text;
  EXPECT_EQ(texts, std::ssize(cases)) << "Every text column is in the table";

  for (const auto& [heading, width, field] : cases) {
    const int col = Col(heading);
    EXPECT_EQ(cells.FormatAt(1, col).maxLength, width) << heading.toStdString();
    if (cells.FormatAt(1, col).locked) continue;
    const QString full = QString(width - 1, u'W') + 'Z';
    EXPECT_EQ(PasteOnto(1, col, full), "") << heading.toStdString();
    EXPECT_EQ(PasteOnto(2, col, full + "Q"),
              QString("1 value was not pasted.  Row 2, %1: The text is too long: it has %2 characters, and may have at "
                      "most %3.")
                  .arg(heading, ShortText(width + 1), ShortText(width)));
    app.TypeInCell(kFacilities, 3, col, full + "Q");
    app.Key(Qt::Key_Return);
  }
  EXPECT_THAT(app.TakeMessages(), IsEmpty());
  const Model saved = Saved("texts.bal");
  for (const auto& [heading, width, field] : cases) {
    if (cells.FormatAt(1, Col(heading)).locked) continue;
    const QString full = QString(width - 1, u'W') + 'Z';
    EXPECT_EQ(field(saved.Facilities[1]), full) << heading.toStdString();
    EXPECT_EQ(field(saved.Facilities[2]), field(market.Facilities[2])) << heading.toStdString();
    EXPECT_EQ(field(saved.Facilities[3]), full) << heading.toStdString() << ": typing stops at the limit";
  }
}

// A new user on the sample market, pasting texts from elsewhere onto the cells that group and match its stores.
TEST_F(TextCells, ACodeTooLongForItsCellIsRefusedWhole) {
  app.Open("town.bal");
  const struct {
    QString heading, pasted;
    int width;
  } cases[] = {
      {"chain", "Quillfern Drug Stores West", 16},
      {"loc type", "STRIPMALL", 5},
      {"facil type", "DRUGSTORE", 5},
      {"state", " TXS", 2},
  };
  for (const auto& [heading, pasted, width] : cases) {
    const QString refused = QString("Row 3, %1: The text is too long: it has %2 characters, and may have at most %3.")
                                .arg(heading, ShortText(pasted.trimmed().size()), ShortText(width));
    EXPECT_EQ(PasteOnto(3, Col(heading), pasted), "1 value was not pasted.  " + refused);
    QApplication::clipboard()->setText(pasted);
    EXPECT_EQ(PasteInto(3, Col(heading)), "1 value was not pasted.  " + refused);
  }
  EXPECT_TRUE(Store());
  EXPECT_TRUE(Data().Facilities == SampleModel("town.bal").Facilities);
}

// An editor holds one cell's text: what a grid copies of several cells is refused there, and the cell keeps its text.
TEST_F(TextCells, SeveralCellsAreNotPastedIntoOneEditor) {
  app.Open("town.bal");
  const int name = Col("name");
  const int scripts = Col("yrly scrpt");
  const struct {
    std::vector<Block> copied;
    int col;
    int cells;
  } cases[] = {
      {{{11, name, 11, scripts}}, name, 2},
      {{{11, name, 12, name}}, name, 2},
      {{{11, name, 12, scripts}}, name, 4},
      {{{11, scripts, 12, scripts}}, scripts, 2},
  };
  for (const auto& [copied, col, count] : cases) {
    Highlight(kFacilities, copied);
    app.Key(Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(
        PasteInto(13, col),
        QString("1 value was not pasted.  Row 13, %1: The paste holds %2 cells, and the box takes the text of one.")
            .arg(Driver::Cells(kFacilities).ColumnLabel(col).simplified(), ShortText(count)));
  }
  app.SelectCell(kFacilities, 11, name);
  app.Key(Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(PasteInto(13, name), "") << "One cell is its text";
  EXPECT_TRUE(Store());
  auto expected = SampleModel("town.bal").Facilities;
  expected[13].Name = expected[11].Name;
  EXPECT_TRUE(Data().Facilities == expected);
}

// What other programs put on the clipboard: a line whose cells end in a tab, a page with no text beside it, and nothing
// that a grid can take.
TEST_F(TextCells, WhatAnotherProgramCopiesIsPastedAsTheCellsItHolds) {
  app.Open("town.bal");
  const int name = Col("name");
  const int scripts = Col("yrly scrpt");
  const QString ownScripts = Shown(kFacilities, 13, scripts);
  ASSERT_NE(ownScripts, "");
  EXPECT_EQ(PasteOnto(13, name, "Juniper Health\t\r\n"), "");
  EXPECT_EQ(Shown(kFacilities, 13, scripts), ownScripts) << "The tab that ends the line is no cell";
  EXPECT_EQ(PasteOnto(12, name, "Juniper West\t\t\r\n"), "");
  EXPECT_EQ(Shown(kFacilities, 12, scripts), "") << "An empty cell before the last tab is a cell";

  const auto pasteData = [&](int row, int col, const std::function<void(QMimeData&)>& fill) {
    auto* data = new QMimeData;
    fill(*data);
    QApplication::clipboard()->setMimeData(data);
    Highlight(kFacilities, {{row, col, row, col}});
    app.Key(Qt::Key_V, Qt::ControlModifier);
    return View(kFacilities).Refusal();
  };
  EXPECT_EQ(pasteData(10, name,
                      [](QMimeData& data) {
                        data.setHtml(
                            "<table><tr><td>Alder <b>Rx</b></td><td>12,345</td></tr>"
                            "<tr><td>Birch Rx</td><td></td></tr></table>");
                      }),
            "");
  EXPECT_EQ(Driver::Cells(kFacilities).Text(10, name), "Alder Rx");
  EXPECT_EQ(Shown(kFacilities, 10, scripts), "12,345");
  EXPECT_EQ(Driver::Cells(kFacilities).Text(11, name), "Birch Rx");
  EXPECT_EQ(Shown(kFacilities, 11, scripts), "");
  EXPECT_EQ(pasteData(9, name, [](QMimeData& data) { data.setHtml("<p>Cedar <i>Drug</i></p>"); }), "");
  EXPECT_EQ(Driver::Cells(kFacilities).Text(9, name), "Cedar Drug");
  EXPECT_EQ(pasteData(8, name, [](QMimeData& data) { data.setData("image/png", QByteArray("\x89PNG")); }),
            "The clipboard holds no text that the grid can take.");
  // Into a cell's open editor alike.
  const auto setData = [](const std::function<void(QMimeData&)>& fill) {
    auto* data = new QMimeData;
    fill(*data);
    QApplication::clipboard()->setMimeData(data);
  };
  setData([](QMimeData& data) { data.setHtml("<table><tr><td>Fir <i>Drug</i></td></tr></table>"); });
  EXPECT_EQ(PasteInto(3, name), "");
  setData([](QMimeData& data) { data.setData("image/png", QByteArray("\x89PNG")); });
  EXPECT_EQ(PasteInto(2, name),
            "1 value was not pasted.  Row 2, name: The clipboard holds no text that the box can take.");
  // A lone half of a surrogate pair makes the text invalid UTF-16; it is read alike, and refused where it stands.
  const QString lone(QChar(0xD83D));
  EXPECT_EQ(PasteOnto(7, name, "\"Alder\tWest\"\t" + lone + "\r\n"),
            "1 value was not pasted.  Row 7, yrly scrpt: Enter a number from 0 to 999,999,936.");
  EXPECT_EQ(PasteOnto(6, name, "\"Alder\tEast\"\t\"Drug" + lone + "\"\r\n"),
            "1 value was not pasted.  Row 6, yrly scrpt: Enter a number from 0 to 999,999,936.");
  EXPECT_EQ(PasteOnto(5, name, "Elm" + lone + "\t\r\n"),
            "1 value was not pasted.  Row 5, name: The text holds a character that the files cannot keep, at "
            "character 4.");
  EXPECT_EQ(PasteOnto(4, name, u"\u03A9mega Rx"_s),
            "1 value was not pasted.  Row 4, name: The text holds a character that the files cannot keep \"\u03A9\", "
            "at character 1.");
  EXPECT_TRUE(Store());
  EXPECT_THAT(app.TakeMessages(), IsEmpty());
  auto expected = SampleModel("town.bal").Facilities;
  expected[3].Name = "Fir Drug";
  expected[6].Name = "Alder East";
  expected[7].Name = "Alder West";
  expected[9].Name = "Cedar Drug";
  expected[10].Name = "Alder Rx";
  expected[10].ObsVol = 12'345;
  expected[11].Name = "Birch Rx";
  expected[11].ObsVol = 0;
  expected[12].Name = "Juniper West";
  expected[12].ObsVol = 0;
  expected[13].Name = "Juniper Health";
  EXPECT_TRUE(Data().Facilities == expected);
}

// U+1F48A is two UTF-16 units, which is how a cell's width counts it: where only one is left, the character is not
// taken at all, and no half of it is kept. The code page has no such character, so a text that holds one is refused
// when the entry ends, and the cell keeps what it held.
TEST_F(TextCells, TypingStopsBeforeACharacterThatWouldEndPastTheLimit) {
  const QString pill = QString::fromUcs4(U"\U0001F48A");
  Start();
  const int comment = Col("comment");
  const struct {
    QString typed, typedInto;
    int refusedAt;
  } cases[] = {
      {"1234567", "1234567", 0},
      {"123456", "123456" + pill, 7},
      {"", pill + pill + pill + pill, 1},
  };
  for (int row = 1; const auto& [typed, typedInto, refusedAt] : cases) {
    SCOPED_TRACE(typed.toStdString());
    const QString held = Driver::Cells(kFacilities).Text(row, comment);
    app.TypeInCell(kFacilities, row, comment, typed);
    for (int i = 0; i < 5; ++i) {
      QKeyEvent key(QEvent::KeyPress, 0, Qt::NoModifier, pill);
      QApplication::sendEvent(QApplication::focusWidget(), &key);
    }
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->text(), typedInto);
    app.Key(Qt::Key_Return);
    if (refusedAt == 0) {
      EXPECT_EQ(View(kFacilities).Refusal(), "");
      EXPECT_EQ(Driver::Cells(kFacilities).Text(row, comment), typedInto);
    } else {
      EXPECT_EQ(View(kFacilities).Refusal(),
                QString("The text holds a character that the files cannot keep \"%1\", at character %2.  Esc keeps the "
                        "old value.")
                    .arg(pill, ShortText(refusedAt)));
      app.Key(Qt::Key_Escape);
      EXPECT_EQ(Driver::Cells(kFacilities).Text(row, comment), held);
    }
    ++row;
  }
}

}  // namespace
}  // namespace tarvo
