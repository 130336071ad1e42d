/*
 * Drives the main window's file commands, start-up and quit the way a user would, then checks the
 * messages shown, the bytes on disk and the state of the workspace. The fixture holds a running
 * application, and references into it let a test compare the live model with a copy taken earlier.
 * Replies are queued in the order in which the questions and dialogs appear, either with the
 * command or by Expect before a direct call. TakeMessages hands over what was said and empties the
 * record, so an exact list covers just the steps since the last call.
 */
#include <sys/stat.h>

#include <QLineEdit>
#include <QSignalSpy>
#include <QtEndian>

#include "desktop/platform/windows/settings.h"
#include "engine/base/files.h"
#include "engine/model/forecast_file.h"
#include "engine/model/header_file.h"
#include "engine/model/model_file.h"
#include "engine/model/signature.h"
#include "support/desktop/driver.h"
#include "support/engine/full_disk.h"
#include "support/engine/market.h"

namespace tarvo {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

class FileCommands : public testing::Test {
 protected:
  static bool Enabled(const QString& name) { return User::Find<QAction>(name).isEnabled(); }

  // Reduces the paths to file names, newest first, so that a test can compare the order of the
  // list without the temporary folder. A file listed twice shows up twice.
  QStringList RecentNames() {
    QStringList names;
    for (const QString& path : work.Recent().Paths()) names << FileNameOf(path);
    return names;
  }

  // Answers the file dialog and nothing more, so it suits names that do not exist yet: an existing
  // file brings two further questions, which need replies of their own.
  void SaveAs(const QString& name) { app.Run("mnuFSaveAs", {Enter(app.Sample(name))}); }

  // Leaves the open model's path in a folder that is no longer there.
  void MakeSavingFail() { ASSERT_TRUE(QDir(app.Path("samples")).removeRecursively()); }

  const Reply yes = Yes(), no = No(), cancel = Press(QMessageBox::Cancel);
  // The members below are initialized from app in the order they are declared, so app has to stay
  // above them. They are references to live state: a test that needs the earlier state must make a
  // copy of it.
  Driver app;
  Workspace& work = app.Work();
  Model& model = app.Data();
  Form1& window = app.Find<Form1>("Form1");
  // Listens from the start of each test, so its count covers the whole run up to the check.
  QSignalSpy ended{&window, &Form1::Ended};
};

TEST_F(FileCommands, StartUpShowsTheHeaderFileAndNoModel) {
  EXPECT_EQ(app.TextOf("lblhead_37"), "none - data shown is from the tarvo.sys file");
  EXPECT_EQ(app.TextOf("txtMaxSite").toInt(), work.System().SysHeader.MaxSites);
  EXPECT_EQ(work.System().ForecastStrategies.size(), 4);
  EXPECT_EQ(window.windowTitle(), "Tarvox  ");
  // These need an open model, except the last, which is the first entry of the recent files and
  // has nothing to open while that list is empty.
  for (const char* name : {"mnuFSavMod", "mnuFSaveAs", "mnuFexport", "mnuFCreateSub", "mnuEdit", "mnuCalc",
                           "mnuDisplay", "mnuReports", "mnuReptWriter", "mnuGraph", "mnuFModelFile_0"}) {
    EXPECT_FALSE(Enabled(name)) << name;
  }
  app.Run("mnuAbout");
  EXPECT_THAT(app.TakeMessages(), ElementsAre(testing::AllOf(HasText("This is Version 2  Release 4 of "),
                                                             testing::Not(HasText("current header")))));
}

// Three rounds of the same search: the user cancels, points to the unusable file again, and at
// last points to a sound file under another name. StartUp returns false in the first two, and the
// window can be started again afterwards.
TEST_F(FileCommands, StartUpAsksForAHeaderFileThatIsMissingOrShort) {
  WriteFile(app.Sample("Tarvo.sys"), "too short");
  app.Expect({Cancel()});
  EXPECT_FALSE(window.StartUp(app.Path("samples")));
  // The text written above is 9 bytes long, which is the number the message must give.
  const QString tooShort =
      "\n\n" + app.Sample("Tarvo.sys") + " cannot be a header file: it has 9 bytes, and a header file has 4,144.";
  EXPECT_THAT(app.TakeMessages(), ElementsAre("Could not find " + app.Sample("Tarvo.sys") +
                                                  "   Please locate the tarvo.sys file" + tooShort,
                                              " Unable to locate tarvo.sys file.  Exiting program."));
  // Choosing the bad file, unlike cancelling, repeats the reason in the closing message as well as
  // in the question.
  app.Expect({Enter(app.Sample("Tarvo.sys"))});
  EXPECT_FALSE(window.StartUp(app.Path("samples")));
  EXPECT_THAT(app.TakeMessages(),
              ElementsAre(HasText(tooShort), " Unable to locate tarvo.sys file.  Exiting program." + tooShort));

  // Moving the sound header file out of the top folder leaves none where start-up looks, so it has
  // to ask. The forecast path then follows the folder of the file that was chosen, not the folder
  // that was searched.
  QFile::rename(app.Path("Tarvo.sys"), app.Sample("alt.sys"));
  app.Expect({Enter(app.Sample("alt.sys"))});
  EXPECT_TRUE(window.StartUp(app.Path("")));
  EXPECT_EQ(work.System().ForecastFilePath(), app.Sample("fcst.txt"));
}

// What the command that reads another header file refuses, start-up refuses too, and says why.
TEST_F(FileCommands, StartUpTakesNoFileThatCannotBeAHeaderFile) {
  const QString beside = app.Sample("Tarvo.sys"), layer = app.Sample("M074_maj.qzb"), model = app.Sample("town.bal");
  // Padded to 4142 bytes plus a line end of 2, this makes 4,144, exactly the size of a header
  // file. The size check therefore passes, and the signature has to be what refuses it.
  const QByteArray text = QByteArray("Store volumes by sector, Harlow Basin ").leftJustified(4142, '-') + "\r\n";
  const auto refusal = [](const QString& path, const QString& reason) {
    return "\n\n" + path + " cannot be a header file: " + reason + ".";
  };
  WriteFile(beside, text);
  const QString asText = refusal(beside, "it does not have the signature of a Balance model, which a header file has");
  const std::pair<QString, QString> located[] = {
      {model, refusal(model, "it is laid out as a model file, with 40 facilities and 300 sectors")},
      {layer, refusal(layer, "it has 6,392 bytes, and a header file has 4,144")},
      {beside, asText},
  };
  // The question gives the reason against the file found beside the program, the same in each
  // round, while the closing message gives the reason against the file the user chose.
  for (const auto& [path, reason] : located) {
    const QByteArray before = ReadFile(path);
    app.Expect({Enter(path)});
    EXPECT_FALSE(window.StartUp(app.Path("samples")));
    EXPECT_THAT(app.TakeMessages(),
                ElementsAre("Could not find " + beside + "   Please locate the tarvo.sys file" + asText,
                            " Unable to locate tarvo.sys file.  Exiting program." + reason));
    EXPECT_EQ(ReadFile(path), before);
  }
}

// A header file that was read and has since been replaced on disk by something else is not written over.
TEST_F(FileCommands, SaveHeaderInfoLooksAgainAtTheFileOnDisk) {
  const QString path = work.System().SysFilePath;
  // The first two have the right size of 4,144 bytes, so looking at the length alone would let the
  // save write over them. The third is a real model, which would be lost.
  for (const QByteArray& other : {QByteArray(4144, 'A'), QByteArray("Harlow Basin").leftJustified(4142, ' ') + "\r\n",
                                  ReadFile(app.Sample("town.bal"))}) {
    WriteFile(path, other);
    app.Run("mnuFSysSave");  // Refused before the user is asked.
    EXPECT_THAT(app.TakeMessages(), ElementsAre(AllOf(HasText(path + " cannot be a header file: "),
                                                      HasText(".  Nothing was written to it."))));
    EXPECT_EQ(ReadFile(path), other);
  }
}

// A model may hold what a header file may not; Save Header Info writes only what start-up will read back.
TEST_F(FileCommands, SaveHeaderInfoWritesOnlyWhatItReadsBack) {
  const QString path = work.System().SysFilePath;
  const QByteArray before = ReadFile(path);
  // 0 is the edge of the rule, since the radius must be above 0, and -1 lies beyond it. The radius
  // is set in the model directly, as the form does not get to judge it on this path.
  for (const float radius : {0.0f, -1.0f}) {
    Model odd = SampleModel("town.bal");
    odd.ModelHdr.DefRadius = radius;
    app.Load(odd);
    app.Run("mnuFSysSave");
    EXPECT_THAT(app.TakeMessages(),
                ElementsAre("The header cannot be saved to " + path + ": its default radius is " + ShortText(radius) +
                            ", and it must be above 0.  Nothing was written to it."));
    EXPECT_EQ(ReadFile(path), before);
  }
  // A radius that computes soundly is kept, though the field takes less where it is typed.
  Model wide = SampleModel("town.bal");
  wide.ModelHdr.DefRadius = 150;
  app.Load(wide);
  app.Run("mnuFSysSave", {yes});
  EXPECT_THAT(app.TakeMessages(), ElementsAre("Are you sure?"));
  // Records what the reader says. An empty list afterwards shows that 150 was read as it stands,
  // with no repair on the way.
  RecordedFeedback kept;
  EXPECT_EQ(ReadInstallation(path, kept).SysHeader.DefRadius, 150);
  EXPECT_THAT(kept.messages, IsEmpty());
  app.Type("txtRadius", "1.5");
  app.Key(Qt::Key_Tab);
  // Put into the model past its field, the tab reaches the save itself, which reports it and
  // writes a space in its place.
  model.ModelHdr.Analyst = "R.\tVenn";
  app.Run("mnuFSysSave", {yes});
  EXPECT_THAT(app.TakeMessages(),
              ElementsAre("Are you sure?", HasText("The analyst of record held control characters")));
  RecordedFeedback feedback;
  const Installation next = ReadInstallation(path, feedback);
  EXPECT_EQ(std::tuple(next.SysHeader.DefRadius, next.SysHeader.Analyst), std::tuple(1.5f, "R. Venn"));
}

TEST_F(FileCommands, OpeningAndSavingChangesNoRecord) {
  for (const char* name : {"town.bal", "town.p1"}) {
    app.Open(name);
    EXPECT_EQ(window.windowTitle(), "Tarvox  " + app.Sample(name));
    EXPECT_THAT(app.TextOf("lblhead_37"), HasText(app.Sample(name) + "  -  "));
    // A copy, not a reference: the save and the second opening change the live model, and the
    // comparison needs the records as first read.
    Model opened = model;
    app.Run("mnuFSavMod");
    app.Open(name);
    // Saving stamps the header, so the copy gets the same stamp before it is compared. The layout
    // is then taken from the reopened model, which leaves it out of the comparison; the rest must
    // match.
    StampHeader(opened.ModelHdr, opened.ModelMode);
    opened.ModelHdr.Layout = model.ModelHdr.Layout;
    EXPECT_TRUE(model == opened) << name;
  }
}

// A file whose sister pairs and site evaluations outnumber its maxima opens whole, and F9 writes every record back.
TEST_F(FileCommands, RecordsPastTheirMaximaAreSavedWhole) {
  Market market;
  StampSignature(market.ModelHdr, Mode::Balance);
  market.Store(1, 1);
  market.Store(2, 2);
  market.Area(1, 1);
  for (const MapKey key : {100, 200, 300}) market.SisterPairs.Append({key, 100, 200, 0.5f, 0.25f});
  for (const char* id : {"S1", "S2"}) market.SiteEvaluations.Append({.SiteId = id});
  QByteArray bytes = EncodeModel(market);
  // The maxima are lowered in the encoded bytes, as 16-bit little-endian numbers. The reader then
  // meets 3 pairs against a maximum of 1, and 2 evaluations against 0.
  qToLittleEndian(std::int16_t{1}, bytes.data() + 346);  // The header's maximum of sister pairs,
  qToLittleEndian(std::int16_t{0}, bytes.data() + 376);  // and of site evaluations.
  const QString path = app.Sample("past.bal");
  WriteFile(path, bytes);

  app.Run("mnuFOpenFile", {Enter(path)});
  EXPECT_THAT(app.TakeMessages(),
              ElementsAre("The file holds more records than its maxima allow: 3 sister pairs where the maximum is 1, "
                          "2 site evaluations where the maximum is 0.  All of them were read, and each maximum was "
                          "raised to the number held."));
  app.Run("mnuFSavMod");
  // The first reply declines to save the model that is now open. No warning about maxima follows
  // this time, because the saved file carries the raised values 3 and 2.
  app.Run("mnuFOpenFile", {no, Enter(path)});
  EXPECT_THAT(app.TakeMessages(), ElementsAre("Do you wish to save data first?"));
  EXPECT_EQ(model.SisterPairs.size(), 3);
  // These collections count from 1, so index 3 is the last of three pairs and index 2 the last of
  // two evaluations.
  EXPECT_EQ(model.SisterPairs[3].Fac2, 200);
  ASSERT_EQ(model.SiteEvaluations.size(), 2);
  EXPECT_EQ(model.SiteEvaluations[2].SiteId, "S2");
  EXPECT_EQ(model.ModelHdr.MaxSister, 3);
  EXPECT_EQ(model.ModelHdr.MaxSites, 2);
}

TEST_F(FileCommands, TheModelSurvivesEveryWayOfNotReplacingIt) {
  app.Open("town.bal");
  // Cut to 3,000 bytes, the file gets through the dialog and fails in the reading, so a reader
  // that filled the open model as it went would be caught.
  WriteFile(app.Path("cut.bal"), ReadFile(app.Sample("town.bal")).left(3000));
  const Model before = model;
  // The attempts stop at successive points: at the question about saving, in the dialog after it,
  // and in the read. The recent entry is town.bal itself, so the model equals its copy even when
  // it is read again.
  const std::pair<const char*, QList<Reply>> attempts[] = {
      {"mnuFOpenFile", {cancel}}, {"mnuFOpenFile", {no, Cancel()}}, {"mnuFOpenFile", {no, Enter(app.Path("cut.bal"))}},
      {"mnuFModelFile_0", {no}},  {"mnuFNewModel", {cancel}},       {"mnuFNewModel", {no, Cancel()}},
  };
  for (const auto& [command, replies] : attempts) {
    app.Run(command, replies);
    EXPECT_TRUE(model == before) << command;
    EXPECT_EQ(work.ModelPath(), app.Sample("town.bal"));
    EXPECT_TRUE(Enabled("mnuFSavMod"));
  }
}

TEST_F(FileCommands, AFailedSaveStopsWhateverAskedForIt) {
  app.Open("town.bal");
  // The model has to be open before its folder goes. From here on, answering yes to saving leads
  // to an error.
  MakeSavingFail();
  // Exactly two messages are allowed, the question and the error, so a command that carried on
  // after the failed save and asked for a file would fail here. The path, the mode and the Ended
  // signal show that nothing went ahead.
  const auto expectStopped = [&](const char* what) {
    EXPECT_THAT(app.TakeMessages(), ElementsAre(HasText("save"), HasText(" Sub WriteData - Error # "))) << what;
    EXPECT_EQ(work.ModelPath(), app.Sample("town.bal")) << what;
    EXPECT_FALSE(model.InTactics());
    EXPECT_THAT(ended, IsEmpty());
  };
  for (const char* command : {"mnuFOpenFile", "mnuFModelFile_0", "mnuFNewModel", "mnuFQuit"}) {
    app.Run(command, {yes});
    expectStopped(command);
  }
  // Changing the mode asks to save too, though it is a button on the form and not a menu command;
  // the model must stay out of tactics.
  app.Click("cmdMode", {yes});
  expectStopped("cmdMode");
}

TEST_F(FileCommands, ASaveThatFailsMidwayLeavesTheOldFileAndSaysSo) {
  app.Open("town.bal");
  const QByteArray old = ReadFile(app.Sample("town.bal"));
  // Hidden files are listed as well, so a temporary file left behind by a broken save is noticed.
  const auto files = [&] { return QDir(app.Path("samples")).entryList(QDir::Files | QDir::Hidden); };
  const QStringList filesBefore = files();
  app.Type("txtProj_2", "K. Ode");
  // Room for nothing, for half of the old file, and for one byte less than it: the write breaks at
  // its start, midway and at its very end.
  for (const qsizetype room : {qsizetype{0}, old.size() / 2, old.size() - 1}) {
    {
      // The limit holds while disk exists. The inner block ends it before the checks below, so
      // that they run with the disk back to normal.
      const FullDisk disk(room);
      app.Key(Qt::Key_F9);
    }
    EXPECT_THAT(app.TakeMessages(), ElementsAre(AllOf(HasText(" Sub WriteData - Error #  57"),
                                                      HasText("File too large: " + app.Sample("town.bal")))))
        << room;
    EXPECT_TRUE(ReadFile(app.Sample("town.bal")) == old) << room;
    EXPECT_EQ(files(), filesBefore) << room;
  }
  app.Key(Qt::Key_F9);
  EXPECT_TRUE(ReadFile(app.Sample("town.bal")).contains("K. Ode")) << "Once there is room, nothing has been lost";
}

// A closed store without areas would come back open: the save is refused with the reason, and the file kept.
TEST_F(FileCommands, AClosedStoreWithoutAreasIsNotSaved) {
  app.Open("town.p1");
  const QByteArray old = ReadFile(app.Sample("town.p1"));
  // A reference into the live model, so the changes skip the form and what it would refuse.
  Facility& store = model.Facilities[3];
  store.Closed = true;
  // Negating an area marks the store as closed, so 500 would be written as -500, but 0 has no
  // negative to tell it apart. Both areas must be 0 for the mark to be lost.
  store.SalesArea = store.TotalArea = 0;
  app.Key(Qt::Key_F9);
  EXPECT_THAT(app.TakeMessages(),
              ElementsAre("Facility " + KeyText(store.Key) +
                          " is closed and has neither a sales area nor an Rx area: a model file marks a closed "
                          "facility by its negated areas, so it would be read back open.  Give it an area, or open "
                          "it.  The model was not saved."));
  EXPECT_TRUE(ReadFile(app.Sample("town.p1")) == old);
}

TEST_F(FileCommands, TheWindowIsActiveAgainAfterAFileNameWasTyped) {
  app.Run("mnuFOpenFile", {[&](QDialog& dialog) {
            auto* name = dialog.findChild<QLineEdit*>("fileNameEdit");
            // Types the name again until a popup is open over the dialog, because it may not
            // appear at the first try. The dialog is then accepted with the popup still up, which
            // is the case under test.
            ASSERT_TRUE(QTest::qWaitFor([&] {
              name->clear();
              QTest::keyClicks(name, "town.bal");
              return QApplication::activePopupWidget() != nullptr;
            }));
            dialog.accept();
          }});
  EXPECT_EQ(QApplication::activeWindow(), &window) << "Or no field would be stored on leaving it";
}

TEST_F(FileCommands, AFailedSaveAsLeavesTheNameAndTheList) {
  app.Open("town.bal");
  QDir().mkpath(app.Path("gone"));
  // The file has to exist, so that Save As asks its two questions and there is a moment between
  // them and the write.
  WriteFile(app.Path("gone/old.bal"), "old");
  // Removes the folder while the last question is still open and only then agrees. The checks
  // before the question have passed by then, so it is the write itself that fails.
  const Reply removeAndAgree = [&](QDialog& question) {
    QDir(app.Path("gone")).removeRecursively();
    yes(question);
  };
  app.Run("mnuFSaveAs", {Enter(app.Path("gone/old.bal")), yes, removeAndAgree});
  EXPECT_THAT(app.TakeMessages(),
              ElementsAre("File already exists.  Replace?", "Do you want to replace the existing file?",
                          HasText(" Sub WriteData - Error # ")));
  EXPECT_EQ(work.ModelPath(), app.Sample("town.bal"));
  EXPECT_THAT(RecentNames(), ElementsAre("town.bal"));
}

TEST_F(FileCommands, ATacticsModelIsNeverSavedUnderABalanceName) {
  // Gives a tactics model a name that belongs to a balance model. Opening it works; the first save
  // is refused, and the command is disabled from then on.
  QFile::copy(app.Sample("town.p1"), app.Sample("odd.bal"));
  app.Open("odd.bal");
  app.Run("mnuFSavMod");
  EXPECT_THAT(app.TakeMessages(), ElementsAre(HasText("should not be b.")));
  EXPECT_FALSE(Enabled("mnuFSavMod"));

  // A capital B counts like a small one, and "a.b.p1" is refused although it ends in p1, because
  // the part after its first dot begins with b.
  for (const auto& [name, message] : {std::pair("plain", "should have a file extension"),
                                      {"model.B1", "should not be b. File is not saved."},
                                      {"a.b.p1", "should not be b. File is not saved."}}) {
    SaveAs(name);
    EXPECT_THAT(app.TakeMessages(), ElementsAre(HasText(message)));
    EXPECT_FALSE(FileExists(app.Sample(name)));
  }
  // A fitting name gives the model a new path, and with it Save becomes available again.
  SaveAs("model.p2");
  EXPECT_EQ(work.ModelPath(), app.Sample("model.p2"));
  EXPECT_TRUE(Enabled("mnuFSavMod"));
}

TEST_F(FileCommands, ANewModelNeedsBothMaxima) {
  app.Open("town.p1");
  // Runs while the dialog is open and tries the refusals one after another before it gives values
  // that are taken: 2 facilities and 3 sectors.
  const Reply fillIn = [&](QDialog& dialog) {
    EXPECT_EQ(app.TextOf("txtFacMax"), "50");
    app.Type("txtFacMax", " ");
    app.Click("cmdOK");
    app.Type("txtFacMax", "2");
    // The maxima go no higher than 32,767, the largest signed 16-bit number, so 40,000 is refused
    // although the facilities are now in order.
    app.Type("txtSecMax", "40000");
    app.Click("cmdOK");
    EXPECT_TRUE(dialog.isVisible());
    // The old model, with its 40 facilities, has to stay whole until both numbers are accepted.
    EXPECT_EQ(model.NumFac(), 40);
    app.Type("txtSecMax", "2.5");
    app.Click("cmdOK");
    EXPECT_TRUE(dialog.isVisible()) << "A fraction is refused, not rounded";
    app.Type("txtSecMax", "3");
    app.Key(Qt::Key_Return);
  };
  // Starting from another page makes the move to the header page, checked below, visible.
  app.ShowPage(Page::Report);
  app.Run("mnuFNewModel", {no, fillIn});
  // The wildcard stands for the question about saving the open model, which was answered no.
  EXPECT_THAT(app.TakeMessages(), ElementsAre(testing::_, " Maximum number of facilities must be > 0",
                                              "The maximum number of sectors must not be more than 32767",
                                              " Maximum number of sectors: Enter a whole number from 1 to 32,767."));
  EXPECT_EQ(model.NumFac(), 0);
  EXPECT_EQ(app.TextOf("txtMaxFac"), "2");
  EXPECT_EQ(app.TextOf("txtMaxSec"), "3");
  EXPECT_EQ(app.TextOf("cmdMode"), "Balance");
  EXPECT_EQ(app.TextOf("lblhead_37"), "none - the new model has not been saved");
  EXPECT_EQ(app.ShownPage(), Page::HeaderInfo);
  // Without a path there is nowhere for Save to write, so only Save As is offered.
  EXPECT_FALSE(Enabled("mnuFSavMod"));
  EXPECT_TRUE(Enabled("mnuFSaveAs"));
}

TEST_F(FileCommands, RecentFilesAreTheLastThree) {
  app.Open("town.bal");
  SaveAs("b");
  SaveAs("c&d");
  // Qt takes a single ampersand in an action's text as the mark of a shortcut key, so the entry
  // has to double it to show one.
  EXPECT_EQ(app.Find<QAction>("mnuFModelFile_0").text(), app.Sample("c&&d"));
  app.Open("c&d");
  EXPECT_THAT(RecentNames(), ElementsAre("c&d", "b", "town.bal"));
  // Entry 2 is town.bal, the oldest. Chosen from the menu, it moves to the front and the other two
  // shift down.
  app.Run("mnuFModelFile_2", {no});
  EXPECT_THAT(RecentNames(), ElementsAre("town.bal", "c&d", "b"));
  app.Open("c&d");
  // Opened by its name while it stood second, c&d goes to the front and its older entry stays. The
  // list holds three, so b drops off the end.
  EXPECT_THAT(RecentNames(), ElementsAre("c&d", "town.bal", "c&d"));

  // Loading the model this way leaves it without a file of its own, so agreeing to save brings up
  // the file dialog, and "e" is the answer to that.
  app.Load(model);
  // Entry 1 is town.bal when it is chosen. The save puts e in front, giving e, c&d, town.bal, and
  // entry 1 is then c&d. The path must therefore be taken before the save.
  app.Run("mnuFModelFile_1", {yes, Enter(app.Sample("e"))});
  EXPECT_EQ(work.ModelPath(), app.Sample("town.bal")) << "The entry that was chosen, though the save moved it";
  EXPECT_THAT(RecentNames(), ElementsAre("town.bal", "e", "c&d"));
}

TEST_F(FileCommands, QuitKeepsTheRecentFilesForTheNextRun) {
  // With no model open, quitting asks a single question, and no keeps the program running.
  app.Run("mnuFQuit", {no});
  app.Open("town.bal");
  // Closing the window goes through the same question as the menu command. Cancel keeps it open,
  // and the recent files are not yet stored, as the empty setting shows.
  app.Expect({cancel});
  EXPECT_FALSE(window.close());
  EXPECT_EQ(GetSetting("model", "num"), "");

  app.Type("txtProj_2", "K. Ode");
  // Yes saves the model, including the text still being typed, and no to the question that follows
  // keeps the program running. Below, no to saving ends it with no further question.
  app.Run("mnuFQuit", {yes, no});
  EXPECT_THAT(ended, IsEmpty());
  EXPECT_TRUE(ReadFile(app.Sample("town.bal")).contains("K. Ode"));

  app.Run("mnuFQuit", {no});
  EXPECT_EQ(ended.size(), 1);
  EXPECT_FALSE(window.isVisible());

  // The round with 1 entry reads what quitting stored; the others put a count of their own over
  // it. Text and a negative number give an empty list, and 7 is held to the three entries the list
  // can have.
  for (const auto& [count, entries] : {std::pair("1", 1), {"many", 0}, {"-1", 0}, {"7", 3}}) {
    Form1 next;
    if (entries != 1) SaveSetting("model", "num", count);
    ASSERT_TRUE(next.StartUp(app.Path("")));
    EXPECT_EQ(next.Work().Recent().Paths().size(), entries) << count;
    EXPECT_EQ(next.findChild<QAction*>("mnuFModelFile_0")->text(), entries > 0 ? app.Sample("town.bal") : "");
  }
}

TEST_F(FileCommands, HeaderInfoBecomesTheDefaultsOfTheNextRun) {
  app.Choose("CmbFldMo", 3);
  app.Type("txtMScut", "2.5");
  app.Type("txtPCEgt65", "3.25");
  app.Run("mnuFSysSave", {yes});
  RecordedFeedback feedback;
  const Installation next = ReadInstallation(app.Path("Tarvo.sys"), feedback);
  EXPECT_EQ(next.SysHeader.FieldMonth, 3);
  EXPECT_EQ(next.SysHeader.PCEOver65, 3.25f);
  EXPECT_EQ(next.SysSettings.MSCutoff, 2.5f);

  // Drops the question from the save above, so that the next check sees the refusal alone.
  app.TakeMessages();
  app.Type("txtPCEgt65", "1,5");
  // No reply is queued, since the refused number must stop the save before it asks anything.
  app.Run("mnuFSysSave");
  EXPECT_THAT(app.TakeMessages(), ElementsAre("PCE multiplier over 65 must be a number"));
  // Leaving the field refuses the text again and brings back 3.25, the last value taken. The save
  // after it can therefore go ahead, and it stores that value.
  app.Key(Qt::Key_Tab);
  EXPECT_THAT(app.TakeMessages(), ElementsAre("PCE multiplier over 65 must be a number"));
  EXPECT_EQ(app.TextOf("txtPCEgt65"), "3.25");
  app.Run("mnuFSysSave", {yes});
  EXPECT_EQ(ReadInstallation(app.Path("Tarvo.sys"), feedback).SysHeader.PCEOver65, 3.25f);

  // A low draw that is no number leaves the one in force, which the field shows and the save stores.
  app.TakeMessages();
  app.Type("txtLowDraw", "15");
  app.Key(Qt::Key_Tab);
  // Dropping the commas would turn these into numbers, "0,125" into 125 for one, so they show that
  // a comma is refused and not skipped.
  for (const char* typed : {"0,5", "0,125", "1.234,5"}) {
    app.Type("txtLowDraw", typed);
    app.Key(Qt::Key_Tab);
    EXPECT_THAT(app.TakeMessages(), ElementsAre("Low Draw  must be numeric")) << typed;
    EXPECT_EQ(app.TextOf("txtLowDraw"), "15") << typed;
    app.Run("mnuFSysSave", {yes});
    EXPECT_THAT(app.TakeMessages(), ElementsAre("Are you sure?")) << typed;
    EXPECT_EQ(ReadInstallation(app.Path("Tarvo.sys"), feedback).SysSettings.LowDraw, 15) << typed;
  }
}

TEST_F(FileCommands, AModelOrAStreetLayerIsNoAlternateHeaderFile) {
  // Hides the fixture's model within this test: here it is the bytes of the file.
  const QByteArray model = ReadFile(app.Sample("town.bal"));
  const QString maxFac = app.TextOf("txtMaxFac"), folder = app.TextOf("txtDefaultPath_0");
  for (const auto& [name, reason] :
       {std::pair("town.bal", "it is laid out as a model file, with 40 facilities and 300 sectors"),
        {"M074_maj.qzb", "it has 6,392 bytes, and a header file has 4,144"}}) {
    app.Run("mnuFReadAltSysFile", {Enter(app.Sample(name))});
    EXPECT_THAT(app.TakeMessages(), ElementsAre(app.Sample(name) + " cannot be a header file: " + reason +
                                                ".  The header file in use is still " + app.Path("Tarvo.sys") + "."));
  }
  EXPECT_EQ(std::tuple(app.TextOf("txtMaxFac"), app.TextOf("txtDefaultPath_0")), std::tuple(maxFac, folder));
  // Had the refused file become the header file in use, this save would write over the model. It
  // must still go to Tarvo.sys.
  app.Run("mnuFSysSave", {yes});
  EXPECT_EQ(ReadFile(app.Sample("town.bal")), model);
  EXPECT_EQ(work.System().SysFilePath, app.Path("Tarvo.sys"));
}

// What is no file of its kind is refused, from the menu and at start-up, before it is read, and says why.
TEST_F(FileCommands, AFifoOrAFileLargerThanItsKindIsRefusedAndSaysWhy) {
  const QString fifo = app.Path("fifo"), large = app.Path("large.bal");
  // Opening a FIFO to read waits until something opens it to write, so the kind of file has to be
  // checked first, or the command would hang here.
  ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
  QFile file(large);
  // Sets the length without writing any contents, which makes a file of 1,500 MiB quickly. Its
  // size alone must be enough to refuse it.
  ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.resize(1'572'864'000));
  file.close();
  const std::pair<QString, QString> cases[] = {
      {fifo, "it is not a regular file"},
      {large, "it has 1,572,864,000 bytes, and a model file with its maxima has at most 53,550"},
  };
  for (const auto& [path, reason] : cases) {
    app.Run("mnuFOpenFile", {Enter(path)});
    EXPECT_THAT(app.TakeMessages(), ElementsAre(path + " cannot be a model file: " + reason + "."));
    EXPECT_FALSE(work.ModelLoaded());
  }
  app.Run("mnuFReadAltSysFile", {Enter(fifo)});
  EXPECT_THAT(app.TakeMessages(), ElementsAre(fifo +
                                              " cannot be a header file: it is not a regular file.  The "
                                              "header file in use is still " +
                                              app.Path("Tarvo.sys") + "."));
  // Start-up finds a FIFO where the header file should be.
  QDir(app.Path("")).mkdir("pipes");
  const QString beside = app.Path("pipes/Tarvo.sys");
  ASSERT_EQ(mkfifo(QFile::encodeName(beside).constData(), 0600), 0);
  // The replies are queued beforehand because StartUp is called directly; cancelling the search
  // ends it.
  app.Expect({Cancel()});
  EXPECT_FALSE(window.StartUp(app.Path("pipes")));
  EXPECT_THAT(app.TakeMessages(), ElementsAre("Could not find " + beside + "   Please locate the tarvo.sys file\n\n" +
                                                  beside + " cannot be a header file: it is not a regular file.",
                                              " Unable to locate tarvo.sys file.  Exiting program."));
}

// A header file with a damaged number is taken as the model reader takes one, and a file older than its counts
// is saved as one that can be read.
TEST_F(FileCommands, AnAlternateHeaderFileIsSavedAsItCanBeRead) {
  QByteArray bytes = ReadFile(app.Path("Tarvo.sys"));
  const float damaged = NAN;
  bytes.replace(362, 4, QByteArray(reinterpret_cast<const char*>(&damaged), 4));
  // These replacements swap 4 bytes for 4 and 2 for 2, so the file keeps its length and passes the
  // size check. Two bytes of 0xff make -1 as a signed 16-bit number.
  bytes.replace(19, 4, "1999").replace(32, 2, "\xff\xff");
  const QString other = app.Path("other.sys");
  WriteFile(other, bytes);
  app.Run("mnuFReadAltSysFile", {Enter(other)});
  EXPECT_THAT(app.TakeMessages(),
              ElementsAre("Damaged numbers in this file were set to 0 (1 in all).  Check the data before continuing."));
  EXPECT_EQ(app.TextOf("txtRgnHHS"), "0");
  // The alternate file is now the one in use, so the save goes to it. Reading it back without a
  // message shows that the damaged number was written as the 0 it was set to.
  app.Run("mnuFSysSave", {yes});
  EXPECT_THAT(app.TakeMessages(), ElementsAre("Are you sure?"));
  RecordedFeedback feedback;
  EXPECT_EQ(ReadInstallation(other, feedback).SysHeader.Layout.NumSites, 0);
  EXPECT_THAT(feedback.messages, IsEmpty());
}

TEST_F(FileCommands, AnAlternateHeaderFileLeavesAnOpenModelItsHeader) {
  Installation other = work.System();
  other.SysFilePath = app.Sample("other.sys");
  other.SysHeader.MaxFac = 7;
  other.SysSettings.LowDraw = 33;
  // The destination is the SysFilePath inside the installation, so that has to be changed first,
  // or the header file in use would be written over.
  WriteHeaderFile(other);
  // One byte less than a header file has, which tests the size check right at its edge.
  WriteFile(app.Path("short.sys"), QByteArray(4143, 0));

  app.Run("mnuFReadAltSysFile", {Enter(app.Path("short.sys"))});
  EXPECT_THAT(app.TakeMessages(), ElementsAre(app.Path("short.sys") +
                                              " cannot be a header file: it has 4,143 bytes, and a header file "
                                              "has 4,144.  The header file in use is still " +
                                              app.Path("Tarvo.sys") + "."));
  app.Run("mnuFReadAltSysFile", {Cancel()});
  EXPECT_THAT(app.TakeMessages(), IsEmpty());
  EXPECT_EQ(work.System().SysFilePath, app.Path("Tarvo.sys"));

  app.Run("mnuFReadAltSysFile", {Enter(other.SysFilePath)});
  EXPECT_EQ(app.TextOf("txtMaxFac"), "7");

  // The maxima belong to the open model's header and stay at 50, while the settings belong to the
  // installation and change. Low draw becomes 33, even over the 1 that was being typed.
  app.Open("town.bal");
  app.Type("txtLowDraw", "1");
  app.Run("mnuFReadAltSysFile", {Enter(other.SysFilePath)});
  EXPECT_EQ(app.TextOf("txtMaxFac"), "50");
  EXPECT_EQ(app.TextOf("txtLowDraw"), "33");

  // The forecasts go to the folder of the header file now in use, so fcst.txt appears among the
  // samples.
  app.Run("mnuFSavFcst", {yes});
  EXPECT_THAT(app.TakeMessages(), Contains("4 written to " + app.Sample("fcst.txt")));
  EXPECT_TRUE(FileExists(app.Sample("fcst.txt")));
}

// One forecast that cannot be read leaves out that one alone, and the save that would lose it says so first.
TEST_F(FileCommands, AForecastFileWithOneBadForecastKeepsTheOthersThroughSaveForecastInfo) {
  const QString path = app.Path("fcst.txt");
  WriteForecasts(path, BuiltInForecasts());
  // Changes one number of the second forecast, its years, from 3 to 2.5. Should the text not be
  // found, nothing is replaced and the check of the message below fails.
  WriteFile(path, ReadFile(path).replace("\"upgrade           \",0,3,", "\"upgrade           \",0,2.5,"));
  ASSERT_TRUE(window.StartUp(app.Path("")));
  EXPECT_THAT(app.TakeMessages(), ElementsAre(HasText("Forecast 2 in " + path + " cannot be read: its Years is 2.5.")));
  ASSERT_EQ(work.System().ForecastStrategies.size(), 3);

  app.Run("mnuFSavFcst", {yes});
  EXPECT_THAT(app.TakeMessages(),
              ElementsAre("When " + path +
                              " was read, forecast 2 was left out.  The save writes the 3 forecasts in use in place "
                              "of the file, and what was left out is lost.\n\nAre you sure?",
                          "3 written to " + path));
  RecordedFeedback feedback;
  const ForecastFile saved = ReadForecasts(path, feedback);
  QStringList labels;
  for (const ForecastStrategy& strategy : saved.strategies) labels << strategy.Label;
  EXPECT_EQ(labels, QStringList({"new", "stable", "Duv Udaro"}));
  EXPECT_THAT(feedback.messages, IsEmpty());

  // The file now holds just the three forecasts in use, so nothing would be lost any more and the
  // warning is gone from the question.
  app.Run("mnuFSavFcst", {no});
  EXPECT_THAT(app.TakeMessages(), ElementsAre("Are you sure?"));
}

}  // namespace
}  // namespace tarvo
