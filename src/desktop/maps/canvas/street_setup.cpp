/*
 * Asks for the map markets, their folders and a sector file, and then for the street layers. The
 * market dialog starts from what the model has stored, or from map files found beside it, and
 * reads its controls back into a MarketChoice on Continue. That choice must pass CheckMarkets and
 * StoreMarkets before the dialog closes. SetUpStreetMap goes on to the layers only after that.
 */
#include "desktop/maps/canvas/street_setup.h"

#include "desktop/maps/canvas/layer_dialogs.h"
#include "desktop/platform/windows/forms.h"
#include "desktop/platform/windows/prompts.h"
#include "engine/base/paths.h"
#include "engine/maps/map_markets.h"
#include "engine/maps/map_setup.h"

namespace tarvo {
namespace {

constexpr PerMapMarket<const char*> kOrdinalWords{{"First", "Second", "Third", "Fourth"}};
constexpr PerMapMarket<const char*> kOrdinals{{"1st", "2nd", "3rd", "4th"}};
constexpr int kDialogWidth = 640;

// What the model remembers. One that remembers no market is offered the map files that lie beside it.
MarketChoice FirstChoice(const Workspace& work, const StreetMap& streets) {
  MarketChoice choice = StoredMarkets(work.Data().ModelHdr, streets, work.System().SysSettings.FallbackMapPath);
  const QString folder = FolderOf(work.ModelPath());
  // One stored market number is enough to keep the stored choice as it is. Without a model folder
  // there is nowhere to look for map files.
  if (choice.numbers != PerMapMarket<int>() || folder.isEmpty()) return choice;
  if (const std::optional<int> number = MapMarketIn(folder)) {
    choice.numbers[1] = *number;
    choice.folders[1] = folder;
  }
  return choice;
}

class frmMapMkt : public Dialog {
 public:
  frmMapMkt(Workspace& work, StreetMap& streets)
      : Dialog("frmMapMkt", "Fill in the market number and path for the map files"), work_(work), streets_(streets) {
    const MarketChoice choice = FirstChoice(work, streets);
    QBoxLayout* form = Stack({});
    for (const int market : OneTo(kMapMarkets)) form->addWidget(MarketGroup(market, choice));
    sectorFile_ = TextField("txtSector", 0, choice.sectorFile);
    form->addWidget(Group("Sector  File", Across({sectorFile_, Button("cmdSector", "Select Sector File",
                                                                      [this] { PickSectorFile(); })})));
    form->addLayout(
        Across({CancelButton(), kStretch, DefaultButton("cmdContinue", "Continue", [this] { Continue(); })}));
    setLayout(form);
    setMinimumWidth(kDialogWidth);
  }

 private:
  struct MarketControls {
    QComboBox* number = nullptr;
    QPushButton* setPath = nullptr;
    QLineEdit* folder = nullptr;
  };

  QGroupBox* MarketGroup(int market, const MarketChoice& choice) {
    QStringList entries{market == 1 ? "" : "000: None"};
    // The index in the list is the market number itself: entry 0 means no market, and market 12 is
    // entry 12. Chosen relies on this when it reads currentIndex, so no entry may be left out or
    // sorted elsewhere.
    for (const int number : OneTo(kListedMarkets)) entries << MapMarketText(number);
    MarketControls& controls = markets_[market];
    controls.number = Choice(Element("cmbMkt", market), entries);
    controls.number->setCurrentIndex(choice.numbers[market]);
    // The handler takes the market's index and looks the folder field up at the click, because
    // that field is made only after the button.
    controls.setPath =
        Button(Element("cmdSetFilePath", market), QString("Set Path for %1 Market Map Files").arg(kOrdinals[market]),
               [this, market] { PickFolder(*markets_[market].folder); });
    controls.folder = TextField(Element("txtMapPath", market), 0, choice.folders[market]);
    return Group(QString(kOrdinalWords[market]) + " Market",
                 Stack({Across({controls.number, controls.setPath}), controls.folder}));
  }

  // The other markets' files and the sector file usually lie near the first market's.
  QString StartFolder() const {
    // The first of these that is not blank wins: the folder now in the first market's field, then
    // the path in the model header. The workspace's default folder is the last resort.
    for (const QString& folder : {markets_[1].folder->text(), work_.Data().ModelHdr.MapPath})
      if (!folder.trimmed().isEmpty()) return AsFolder(folder);
    return work_.DefaultFolder();
  }

  void PickFolder(QLineEdit& field) {
    // Read before the field is cleared, since the first market's own field is where StartFolder
    // looks first. After a cancelled file dialog the field stays empty.
    const QString start = StartFolder();
    field.clear();
    // A save dialog serves here to choose a folder. The proposed file name only gives the user
    // something to save; FolderOf drops the name, and no file is written here.
    if (const auto name = AskSaveFile({.title = "Choose the directory you want and click on save",
                                       .filter = "qzb files (*.qzb)|*.qzb|qzk files (*.qzk)|*.qzk| All files (*.*)|*.*",
                                       .folder = start,
                                       .name = "IgnorThis.qzb"}))
      field.setText(FolderOf(*name));
  }

  void PickSectorFile() {
    if (const auto name = AskOpenFile({.title = "Select Sector Map File",
                                       .filter = "dxf files (*.dxf)|*.dxf| All files (*.*)|*.*",
                                       .folder = StartFolder()}))
      sectorFile_->setText(*name);
  }

  MarketChoice Chosen() const {
    MarketChoice choice{.sectorFile = sectorFile_->text()};
    for (const int market : markets_.Indexes()) {
      choice.numbers[market] = markets_[market].number->currentIndex();
      choice.folders[market] = markets_[market].folder->text();
    }
    return choice;
  }

  void Continue() {
    const MarketChoice choice = Chosen();
    // A refusal names the market and the field at fault, so the focus can go to the control that
    // puts it right. For a folder that is the button that picks it, not the text field.
    if (const std::optional<MarketRefusal> refusal = CheckMarkets(choice)) {
      ShowMessage(refusal->message);
      const MarketControls& controls = markets_[refusal->market];
      refusal->field == MarketRefusal::Field::Number ? controls.number->setFocus() : controls.setPath->setFocus();
    } else if (StoreMarkets(choice, work_.Data().ModelHdr, streets_, work_.User())) {
      // The choice was stored with the model header, so the workspace is told before the dialog
      // closes. If StoreMarkets returns false, the dialog stays open with its entries.
      work_.HeaderChanged();
      accept();
    }
  }

  Workspace& work_;
  StreetMap& streets_;
  PerMapMarket<MarketControls> markets_;
  QLineEdit* sectorFile_;
};

}  // namespace

bool CheckLatLong(const Model& model, const QString& refusal) {
  if (!model.ModelHdr.InLatLong()) ShowMessage(refusal);
  return model.ModelHdr.InLatLong();
}

bool SetUpStreetMap(Workspace& work, MapState& state) {
  // Set before the questions, so ShowMap stays on even when one of them is cancelled. Callers must
  // go by the returned value.
  state.ShowMap = true;
  if (!frmMapMkt(work, state.Streets).Ask()) return false;
  // By now the markets are stored. Cancelling the layers does not undo that.
  return AskMapLayers(work, state.Streets);
}

}  // namespace tarvo
