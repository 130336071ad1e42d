/*
 * Lets the user choose which street-map layers are drawn, in a window for one market or a window
 * for several. The shared base lays out a row per layer and asks the subclass for the middle cell,
 * and for whether the layer has a file. File names and choices stay in the controls until Save has
 * checked every layer, and only then go to the StreetMap. The distance cutoff is the exception: it
 * is written as it is typed.
 */
#include "desktop/maps/canvas/layer_dialogs.h"

#include "desktop/maps/canvas/dialog_parts.h"
#include "desktop/maps/canvas/street_image.h"
#include "desktop/platform/windows/prompts.h"
#include "desktop/platform/windows/window.h"
#include "engine/base/number_text.h"
#include "engine/base/numbers.h"
#include "engine/base/paths.h"
#include "engine/maps/map_setup.h"

namespace tarvo {
namespace {

constexpr PerLayer<const char*> kLayerCaptions{{"  1 - ltd   (interstate)", "  2 - hwy   (highway)",
                                                " 3 - maj  (major road)", " 4 - sr  (street)", " 5 - rlr   (railroad)",
                                                " 6 - wt   (water)", " 7         (sector)"}};
constexpr Rgb kSectorCaptionColor = 0xA0A0A0;  // The layer's own grey is too faint to read.
constexpr int kFileFieldWidth = 340;

// A row per layer: its caption, what the subclass shows of its files, and whether to use it.
class LayerDialog : public Dialog {
 protected:
  LayerDialog(const QString& name, const QString& caption, StreetMap& streets)
      : Dialog(name, caption), streets_(streets) {
    HideControlBox(*this);
  }

  // `firstElement` is the number that the controls of layer 1 carry in their names.
  void LayOut(const QString& filesHeading, const QString& saveCaption, int firstElement) {
    // Each subclass calls LayOut from its own constructor, since the rows need its FilesOf and
    // HasFile; during the base constructor those overrides would not be in force yet.
    auto* rows = new QGridLayout;
    rows->setHorizontalSpacing(2 * fontMetrics().height());
    rows->setColumnStretch(1, 1);
    int column = 0;
    for (const QString& heading : {QString("Layer  (rec use)"), filesHeading, QString("Use now")})
      rows->addWidget(Bold(Label(heading)), 0, column++);
    for (const int layer : OneTo(kMapLayers)) {
      // Row 0 holds the headings, so the layer number, counted from 1, is also the row number.
      rows->addWidget(LayerCaption(layer), layer, 0);
      // FilesOf must come before UseNowOptions: the latter calls HasFile, which in FrmMap reads
      // the text field that FilesOf has just created.
      rows->addWidget(FilesOf(layer), layer, 1);
      rows->addWidget(UseNowOptions(layer, firstElement + layer - 1), layer, 2);
    }
    // NumberField passes on only text that parses, which is why the result below can be
    // dereferenced unchecked.
    QLineEdit* cutoff = NumberField(
        "txtPrintMin", ShortText(streets_.StreetCutoff), ShortText(kDefaultStreetCutoff),
        [](const QString& text) { return text + " is not a number the minimum distance must be a number"; },
        // The map's own setting, which the model does not keep.
        [this](const QString& text) { streets_.StreetCutoff = *ParseTypedSingle(text); });
    setLayout(Stack(
        {rows,
         Across({kStretch,
                 Label("Do not display layer 4 streets if the distance across the map is greater than", "Label3"),
                 cutoff}),
         kStretch,
         Across({Bold(CancelButton()), kStretch, Bold(DefaultButton("cmdSave", saveCaption, [this] { Save(); }))})}));
  }

  // Gives a row's controls a parent widget of their own. Qt makes radio buttons with the same
  // parent exclude each other, so without it a "yes" for one layer would clear the choice of
  // another.
  static QWidget* Cell(QLayout* contents) {
    contents->setContentsMargins({});
    return Panel(contents);
  }

  virtual QWidget* FilesOf(int layer) = 0;
  // The map's own record decides here; a subclass whose files can be edited answers from its
  // controls instead.
  virtual bool HasFile(int layer) const { return streets_.Layers[layer].HasFile(); }
  virtual void StoreFiles() {}

  StreetMap& streets_;

 private:
  static QLabel* LayerCaption(int layer) {
    QLabel* caption = Bold(Label(QString(kLayerCaptions[layer]).trimmed(), Element("Label1", layer - 1)));
    QPalette palette;
    palette.setColor(QPalette::WindowText, layer == kSectorLayer ? kSectorCaptionColor : kLayerPens[layer].color);
    caption->setPalette(palette);
    return caption;
  }

  // A layer that is marked for use but has no file starts at "no", so that Save does not refuse a
  // choice the user never made.
  QWidget* UseNowOptions(int layer, int element) {
    yes_[layer] = Option(Element("optYes", element), "yes");
    QRadioButton* no = Option(Element("optNo", element), "no");
    (streets_.LayerUseNow[layer] && HasFile(layer) ? yes_[layer] : no)->setChecked(true);
    return Cell(Across({yes_[layer], no}));
  }

  void Save() {
    // All layers are checked before anything is stored, so a refusal leaves the layers as they
    // were and the window open.
    for (const int layer : OneTo(kMapLayers))
      if (yes_[layer]->isChecked() && !HasFile(layer))
        return ShowMessage(QString("You must have a file for layer %1 before you request layer %1").arg(layer));
    StoreFiles();
    for (const int layer : OneTo(kMapLayers)) streets_.LayerUseNow[layer] = yes_[layer]->isChecked();
    accept();
  }

  PerLayer<QRadioButton*> yes_;
};

// For one market, whose files may be replaced by hand.
class FrmMap : public LayerDialog {
 public:
  FrmMap(Workspace& work, StreetMap& streets) : LayerDialog("FrmMap", "Map File Information", streets), work_(work) {
    LayOut("File", "Save info and display map", 0);
  }

 private:
  QWidget* FilesOf(int layer) override {
    files_[layer] = TextField(Element("txtMapFile", layer - 1), 0, streets_.Layers[layer].LayerFileNames()[1]);
    files_[layer]->setMinimumWidth(kFileFieldWidth);
    return Cell(
        Across({files_[layer], Button(Element("cmdSetFile", layer - 1), "set file", [this, layer] { Pick(layer); })}));
  }

  // Reads the field rather than the StreetMap, so a name just typed or picked counts before it is
  // saved, and blanks alone do not count.
  bool HasFile(int layer) const override { return !files_[layer]->text().trimmed().isEmpty(); }

  // The names of all layers are stored together, and only then are the picked layers told to
  // Forget, even where the name is unchanged. A name typed by hand gets no Forget here.
  void StoreFiles() override {
    PerLayer<QString> names;
    for (const int layer : names.Indexes()) names[layer] = files_[layer]->text();
    StoreLayerFiles(names, work_.Data().ModelHdr, streets_);
    for (const int layer : pickedLayers_) streets_.Layers[layer].Forget();
  }

  // The first field that yields a folder decides where the file dialog opens, whichever layer is
  // being picked; with none, the workspace's default folder is used.
  QString MapBase() const {
    for (const QLineEdit* file : files_)
      if (const QString folder = FolderOf(file->text().trimmed()); !folder.isEmpty()) return folder;
    return work_.DefaultFolder();
  }

  // Changes only the field and the list of picked layers, and neither when the file dialog is
  // cancelled.
  void Pick(int layer) {
    const QString filter =
        layer == kSectorLayer ? "dxf files (*.dxf)|*.dxf" : "qzb files (*.qzb)|*.qzb |qzk files (*.qzk)|*.qzk";
    if (const auto name = AskOpenFile({.title = "Open Map File", .filter = filter, .folder = MapBase()})) {
      files_[layer]->setText(*name);
      pickedLayers_.push_back(layer);
    }
  }

  Workspace& work_;
  // Filled by FilesOf during LayOut; HasFile must not be asked about a layer before that.
  PerLayer<QLineEdit*> files_;
  std::vector<int> pickedLayers_;  // Picking the same file again is the way to have it read again.
};

// For several markets, where the files are only reported: the ticks are disabled, and the base's
// HasFile and empty StoreFiles stand, so Save changes nothing but the layers in use.
class FrmMultiMap : public LayerDialog {
 public:
  explicit FrmMultiMap(StreetMap& streets)
      : LayerDialog("FrmMultiMap", "Multiple Market Map File Information", streets) {
    LayOut("Files Found", "Display map", 1);
  }

 private:
  QWidget* FilesOf(int layer) override {
    QCheckBox* found = Tick(Element("Check1", layer), {});
    found->setChecked(HasFile(layer));
    found->setEnabled(false);
    return found;
  }
};

}  // namespace

bool AskMapLayers(Workspace& work, StreetMap& streets) {
  return streets.MultiMarket ? FrmMultiMap(streets).Ask() : FrmMap(work, streets).Ask();
}

}  // namespace tarvo
