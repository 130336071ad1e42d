#include "desktop/mainwindow/header_page.h"

#include "desktop/mainwindow/about.h"
#include "desktop/mainwindow/maxima_fields.h"
#include "desktop/mainwindow/mode_switch.h"
#include "desktop/platform/windows/prompts.h"
#include "engine/calc/population.h"
#include "engine/model/header_edits.h"
#include "engine/model/header_limits.h"

namespace tarvo {
namespace {

constexpr int kLeastMaxDist = 5;
constexpr QSize kModeButtonSize(120, 36);

FieldRule Rule(auto field) { return RuleOf<ModelHeader>(field); }

// Here and below, a field's own answer reads the text that the door refused only to choose its words.

// For a limit of the image fit: one not above 0 is refused, saying what was typed, and `substitute` takes its place.
BoundFields::OwnAnswer OrSubstitute(float& value, const QString& what, float substitute, const QString& shown,
                                    const QString& substituted) {
  return [=, &value](const QString& typed) -> Verdict {
    const std::optional<double> number = ParseNumber(typed);
    if (!number) return {};
    value = substitute;
    return FieldRefusal{.message = FitLimitNotAllowed(static_cast<float>(*number), what) + "  " + substituted,
                        .text = shown};
  };
}

// A limit that would put the upper image limit below the lower is not taken.
Verdict OutOfOrder(float typed, float low, float high) {
  return FieldRefusal{ShortText(typed) + " is not taken: " + ImageLimitsOutOfOrder(low, high) + "."};
}

// For a single that the header file keeps within a range, which its rule holds.
BoundFields::Store<float> Changing(float& value, std::function<void()> changed) {
  return [=, &value](float number) -> Verdict {
    value = number;
    changed();
    return {};
  };
}

Verdict StoreFieldMonth(ModelHeader& header, int month) {
  header.FieldMonth = static_cast<std::int16_t>(std::max(month, 1) - 1);
  if (month < 1) return FieldRefusal{"Field month must be between 1 and 12"};
  return {};
}

Verdict StoreRadius(Model& model, float radius) {
  model.ModelHdr.DefRadius = radius;
  model.MarkStale(Stale::Pulls);
  return {};
}

void SetMaxDist(Model& model, std::int16_t distance) {
  const int usedBefore = model.ModelHdr.MaxDistUsed();
  model.ModelHdr.MaxDist = distance;
  if (model.ModelHdr.MaxDistUsed() != usedBefore) model.MarkStale(Stale::Pulls);
}

// A maximum distance that is refused puts 0 in force, which stands for 100, and says so.
Verdict RefuseMaxDist(Model& model, std::optional<double> distance) {
  SetMaxDist(model, 0);
  const QString rule = distance > Rule(&ModelHeader::MaxDist).range.max
                           ? "The maximum distance demand in a sector would travel must be less than 1000."
                           : "The maximum distance demand would travel must be between 5 and 1000.";
  return FieldRefusal{.message = rule + "  A zero indicates a maximum distance of 100.", .keepsFocus = true};
}

// The rule holds the distance to 0 to 1000; between them, 1 to 4 are not taken either.
Verdict StoreMaxDist(Model& model, std::int16_t distance) {
  if (distance != 0 && distance < kLeastMaxDist) return RefuseMaxDist(model, distance);
  SetMaxDist(model, distance);
  return {};
}

QString FileDescription(const Workspace& work) {
  if (!work.ModelPath().isEmpty()) return work.ModelPath() + "  -  " + FileDateText(work.ModelPath());
  if (work.Data().InTactics()) return " Tactics model not saved";
  return work.ModelLoaded() ? "none - the new model has not been saved"
                            : "none - data shown is from the tarvo.sys file";
}

}  // namespace

HeaderPage::HeaderPage(Workspace& work)
    : work_(work),
      model_(work.Data()),
      header_(model_.ModelHdr),
      fields_(*new BoundFields(work, Page::HeaderInfo, this)),
      mode_(Button("cmdMode", {}, [&work] { work.Run(ClickContext("cmdMode"), [&] { SwitchMode(work); }); })),
      version_(Label({}, "lblVersion")),
      file_(Label({}, "lblhead_37")) {
  QBoxLayout* columns = Across({
      AlignedStack({FieldDateGroup(), UnitsGroup(), PotentialGroup()}),
      AlignedStack({CalculationGroup(), Group("Maximums", Fields(MaximaFields(fields_, model_)))}),
  });
  columns->addWidget(Group("History", Stack({work.Grids().PageWidget(Page::HeaderInfo)})), 1);
  QBoxLayout* page = Stack({ModelBanner()});
  page->addLayout(columns, 1);
  setLayout(page);

  connect(&work, &Workspace::CaptionChanged, this, &HeaderPage::ShowModelState);
  connect(&work, &Workspace::HeaderEdited, this, &HeaderPage::ShowModelState);
  connect(&work, &Workspace::Saved, this, &HeaderPage::ShowModelState);
  connect(&work, &Workspace::RecordsChanged, this, &HeaderPage::ShowModelState);
}

QLayout* HeaderPage::ModelBanner() {
  mode_->setFixedSize(kModeButtonSize);
  file_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);  // A long path must not widen the window.
  QBoxLayout* banner = Across({mode_, Fields({{"Model File :", file_}, {"Version :", version_}})});
  banner->setSpacing(12);
  return banner;
}

QGroupBox* HeaderPage::FieldDateGroup() {
  QComboBox* month = fields_.List(
      "CmbFldMo", MonthItems(), [this] { return model_.FieldDate().month; },
      [this](int chosen) { return StoreFieldMonth(header_, chosen); });
  return Group("Field Date",
               Fields({{"Field work  month", AsWideAsNumbers(month)},
                       fields_.Number("txtFldYr", "year", Rule(&ModelHeader::FieldYear), header_.FieldYear)}));
}

QGroupBox* HeaderPage::UnitsGroup() {
  const auto list = [this](const char* name, const QStringList& items, auto& value, auto change) {
    return fields_.Enumeration(name, items, value, std::bind_front(change, std::ref(model_)));
  };
  const auto setSizeKey = [this](Model& model, SizeBasis key) {
    model.ModelHdr.SizeKey = key;
    work_.TablesChanged(DataTable::Facilities, Stale::Pulls);
  };
  const auto storeScale = Changing(header_.MapScale, [this] { model_.MarkStale(Stale::Pulls); });
  return Group(
      "Units",
      Fields({
          {"Coord System", list("cmbLatL", {"0 - x, y", "1 - lat,long"}, header_.CoordSystem, SetCoordSystem)},
          {"Distance Mode", list("cmbDist", {"0 - kilometers", "1 - miles"}, header_.DistUnit, SetDistanceUnit)},
          fields_.Number("txtScale", "Map Scale", Rule(&ModelHeader::MapScale), header_.MapScale, storeScale,
                         InRuleWords("Map Scale", Rule(&ModelHeader::MapScale))),
          {"Size Mode", list("cmbSizM", {"0 - Sq. Mt.", "1 - Sq. Ft."}, header_.SizeUnit, SetAreaUnit)},
          {"Size Key", list("cmbSizK", {"0 - Rx Area", "1 - Sales Area"}, header_.SizeKey, setSizeKey)},
      }));
}

QGroupBox* HeaderPage::PotentialGroup() {
  return Group(
      "Per Capita Potential",
      Fields({
          fields_.Number("txtRgnPCE", "Region PCE", Rule(&ModelHeader::RegionPCE), header_.RegionPCE, {},
                         InRuleWords("Region PCE", Rule(&ModelHeader::RegionPCE))),
          fields_.Number("txtRgnHHS", "Region HH Siz", Rule(&ModelHeader::RegionHHSize), header_.RegionHHSize),
          fields_.Number("txtRgnHHI", "Region HH Inc", Rule(&ModelHeader::RegionHHIncome), header_.RegionHHIncome),
          {"PCE multiplier over 65", MultiplierField()},
          {"% Inflation", InflationField()},
      }));
}

// Left holding a text that is no number, the field shows the multiplier in force again. A command that comes while
// such a text is still being typed goes no further, since it would not use what the field shows.
QLineEdit* HeaderPage::MultiplierField() {
  static const QString kNoNumber = "PCE multiplier over 65 must be a number";
  const auto noNumber = [](const QString&) -> Verdict { return FieldRefusal{kNoNumber}; };
  multiplier_ = fields_.NumberField("txtPCEgt65", "PCE multiplier over 65", Rule(&ModelHeader::PCEOver65),
                                    header_.PCEOver65, {}, noNumber);
  work_.AddCheck([this] {
    if (TypedMultiplier()) return true;
    fields_.ReturnTo(multiplier_);
    ShowMessage(kNoNumber);
    return false;
  });
  return multiplier_;
}

std::optional<float> HeaderPage::TypedMultiplier() const {
  if (const auto multiplier = TypedEntry<float>(Rule(&ModelHeader::PCEOver65), multiplier_->text())) return *multiplier;
  return std::nullopt;
}

QGroupBox* HeaderPage::CalculationGroup() {
  // The lower limit may not pass the upper, nor the upper fall below the lower.
  const auto lowImage = [this](float limit) -> Verdict {
    if (!ImageLimitsInOrder(limit, header_.HiImage)) return OutOfOrder(limit, limit, header_.HiImage);
    header_.LowImage = limit;
    return {};
  };
  const auto hiImage = [this](float limit) -> Verdict {
    if (!ImageLimitsInOrder(header_.LowImage, limit)) return OutOfOrder(limit, header_.LowImage, limit);
    header_.HiImage = limit;
    return {};
  };
  const auto orOne = OrSubstitute(header_.LowImage, "image", 1, "1", "One is being substituted. ");
  const auto orDefault =
      OrSubstitute(header_.FitTolerance, "tolerance", 0.005f, ".005", "A default of .005 is being substituted. ");
  const auto radiusOutOfRange = [](const QString& typed) -> Verdict {
    if (!ParseNumber(typed)) return {};
    return FieldRefusal{.message = "Default radius is out of range (.1 to 99.99)", .keepsFocus = true};
  };
  // A number below 5 is refused in the field's words whatever its decimals: the door's range of 0 to 1,000 does not
  // tell that 1 to 4 are not taken either.
  const auto maxDistRefused = [this](const QString& typed, bool outside) -> Verdict {
    const std::optional<double> distance = ParseNumber(typed);
    if (outside || (distance && *distance < kLeastMaxDist)) return RefuseMaxDist(model_, distance);
    return {};
  };
  return Group("Calculation",
               Fields({
                   fields_.Number("txtRadius", "Default Radius", Rule(&ModelHeader::DefRadius), header_.DefRadius,
                                  std::bind_front(StoreRadius, std::ref(model_)), radiusOutOfRange),
                   fields_.Number("txtMaxDist", "Max Distance", Rule(&ModelHeader::MaxDist), header_.MaxDist,
                                  std::bind_front(StoreMaxDist, std::ref(model_)), maxDistRefused),
                   fields_.Number("txtLowImg", "lower limit image", Rule(&ModelHeader::LowImage), header_.LowImage,
                                  lowImage, orOne),
                   fields_.Number("txtHiImg", "upper limit image", Rule(&ModelHeader::HiImage), header_.HiImage,
                                  hiImage, InRuleWords("Upper limit image", Rule(&ModelHeader::HiImage))),
                   fields_.Number("txtTolerance", "Fit Tolerance", Rule(&ModelHeader::FitTolerance),
                                  header_.FitTolerance, {}, orDefault),
               }));
}

QLineEdit* HeaderPage::InflationField() {
  const auto store = [this](float rate) -> Verdict {
    header_.Inflation = rate;
    Inflate();
    return {};
  };
  // A blank stands for 0.
  const auto blankOrNoNumber = [this, store](const QString& typed) -> Verdict {
    if (!typed.trimmed().isEmpty()) return FieldRefusal{"% Inflation must be a number"};
    if (header_.Inflation != 0) store(0);
    return FieldRefusal{};
  };
  // Passing through the field is the way to bring typed per-capita values back to the inflated ones.
  return fields_.NumberField("txtInflation", "% Inflation", Rule(&ModelHeader::Inflation), header_.Inflation, store,
                             blankOrNoNumber, [this] { Inflate(); });
}

void HeaderPage::Inflate() {
  if (!model_.InTactics()) return;
  ApplyInflation(model_);
  work_.TablesChanged(DataTable::Sectors);
}

void HeaderPage::ShowModelState() {
  const ModeLook look = LookOf(model_.ModelMode);
  mode_->setText(look.caption);
  mode_->setPalette(QPalette(look.button));
  version_->setText(ShortText(header_.Version));
  file_->setText(FileDescription(work_));
}

}  // namespace tarvo
