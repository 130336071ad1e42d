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

constexpr int kLeastMaxDist = 5, kGreatestMaxDist = 1000;
constexpr QSize kModeButtonSize(120, 36);

// For a limit of the image fit: one not above 0 is refused, saying what was typed, and `substitute` takes its place.
BoundFields::Store<float> OrSubstitute(float& value, const QString& what, const QString& substitute,
                                       const QString& substituted) {
  return [=, &value](float number) -> Verdict {
    value = IsFitLimit(number) ? number : *ParseTypedSingle(substitute);
    if (IsFitLimit(number)) return {};
    return FieldRefusal{.message = FitLimitNotAllowed(number, what) + "  " + substituted, .text = substitute};
  };
}

// A limit that would put the upper image limit below the lower is not taken.
Verdict OutOfOrder(float typed, float low, float high) {
  return FieldRefusal{ShortText(typed) + " is not taken: " + ImageLimitsOutOfOrder(low, high) + "."};
}

// For a single that the header file keeps within a range.
BoundFields::Store<float> Within(float& value, const SingleRange& range, const QString& caption,
                                 std::function<void()> changed = {}) {
  return [=, &value](float number) -> Verdict {
    if (!range.Allows(number)) return FieldRefusal{caption + " " + RuleOf(range)};
    value = number;
    if (changed) changed();
    return {};
  };
}

Verdict StoreFieldMonth(ModelHeader& header, int month) {
  header.FieldMonth = static_cast<std::int16_t>(std::max(month, 1) - 1);
  if (month < 1) return FieldRefusal{"Field month must be between 1 and 12"};
  return {};
}

Verdict StoreRadius(Model& model, float radius) {
  if (!IsDefaultRadius(radius)) {
    return FieldRefusal{.message = "Default radius is out of range (.1 to 99.99)", .keepsFocus = true};
  }
  model.ModelHdr.DefRadius = radius;
  model.MarkStale(Stale::Pulls);
  return {};
}

Verdict StoreMaxDist(Model& model, const QString& text) {
  const std::optional<double> distance = ParseNumber(text);
  const bool valid = distance == 0 || (distance >= kLeastMaxDist && distance <= kGreatestMaxDist);
  const int usedBefore = model.ModelHdr.MaxDistUsed();
  model.ModelHdr.MaxDist = ClampToInt16(valid ? *distance : 0);
  if (model.ModelHdr.MaxDistUsed() != usedBefore) model.MarkStale(Stale::Pulls);
  if (valid) return {};
  const QString rule = distance > kGreatestMaxDist
                           ? "The maximum distance demand in a sector would travel must be less than 1000."
                           : "The maximum distance demand would travel must be between 5 and 1000.";
  return FieldRefusal{.message = rule + "  A zero indicates a maximum distance of 100.", .keepsFocus = true};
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
  return Group("Field Date", Fields({{"Field work  month", AsWideAsNumbers(month)},
                                     fields_.Number("txtFldYr", "year", header_.FieldYear)}));
}

QGroupBox* HeaderPage::UnitsGroup() {
  const auto list = [this](const char* name, const QStringList& items, auto& value, auto change) {
    return fields_.Enumeration(name, items, value, std::bind_front(change, std::ref(model_)));
  };
  const auto setSizeKey = [this](Model& model, SizeBasis key) {
    model.ModelHdr.SizeKey = key;
    work_.TablesChanged(DataTable::Facilities, Stale::Pulls);
  };
  const auto storeScale = Within(header_.MapScale, kMapScale, "Map Scale", [this] { model_.MarkStale(Stale::Pulls); });
  return Group(
      "Units",
      Fields({
          {"Coord System", list("cmbLatL", {"0 - x, y", "1 - lat,long"}, header_.CoordSystem, SetCoordSystem)},
          {"Distance Mode", list("cmbDist", {"0 - kilometers", "1 - miles"}, header_.DistUnit, SetDistanceUnit)},
          fields_.Number("txtScale", "Map Scale", header_.MapScale, storeScale),
          {"Size Mode", list("cmbSizM", {"0 - Sq. Mt.", "1 - Sq. Ft."}, header_.SizeUnit, SetAreaUnit)},
          {"Size Key", list("cmbSizK", {"0 - Rx Area", "1 - Sales Area"}, header_.SizeKey, setSizeKey)},
      }));
}

QGroupBox* HeaderPage::PotentialGroup() {
  return Group("Per Capita Potential", Fields({
                                           fields_.Number("txtRgnPCE", "Region PCE", header_.RegionPCE,
                                                          Within(header_.RegionPCE, kRegionPCE, "Region PCE")),
                                           fields_.Number("txtRgnHHS", "Region HH Siz", header_.RegionHHSize),
                                           fields_.Number("txtRgnHHI", "Region HH Inc", header_.RegionHHIncome),
                                           {"PCE multiplier over 65", MultiplierField()},
                                           {"% Inflation", InflationField()},
                                       }));
}

// Left holding a text that is no number, the field shows the multiplier in force again. A command that comes while
// such a text is still being typed goes no further, since it would not use what the field shows.
QLineEdit* HeaderPage::MultiplierField() {
  static const QString kNoNumber = "PCE multiplier over 65 must be a number";
  const auto store = [this](const QString& text) -> Verdict {
    const auto multiplier = ParseTypedSingle(text);
    if (!multiplier) return FieldRefusal{kNoNumber};
    header_.PCEOver65 = *multiplier;
    return {};
  };
  multiplier_ = fields_.Text("txtPCEgt65", BoundFields::kNumberWidth, BoundFields::TextOf(header_.PCEOver65), store);
  work_.AddCheck([this] {
    if (TypedMultiplier()) return true;
    fields_.ReturnTo(multiplier_);
    ShowMessage(kNoNumber);
    return false;
  });
  return multiplier_;
}

QGroupBox* HeaderPage::CalculationGroup() {
  // The lower limit may not pass the upper, nor the upper fall below the lower.
  const auto orOne = OrSubstitute(header_.LowImage, "image", "1", "One is being substituted. ");
  const auto lowImage = [this, orOne](float limit) -> Verdict {
    if (!IsFitLimit(limit) || ImageLimitsInOrder(limit, header_.HiImage)) return orOne(limit);
    return OutOfOrder(limit, limit, header_.HiImage);
  };
  const auto hiImage = [this](float limit) -> Verdict {
    if (!kHiImage.Allows(limit)) return FieldRefusal{"Upper limit image " + RuleOf(kHiImage)};
    if (!ImageLimitsInOrder(header_.LowImage, limit)) return OutOfOrder(limit, header_.LowImage, limit);
    header_.HiImage = limit;
    return {};
  };
  const auto tolerance =
      OrSubstitute(header_.FitTolerance, "tolerance", ".005", "A default of .005 is being substituted. ");
  return Group(
      "Calculation",
      Fields({
          fields_.Number("txtRadius", "Default Radius", header_.DefRadius,
                         std::bind_front(StoreRadius, std::ref(model_))),
          {"Max Distance", fields_.Text("txtMaxDist", BoundFields::kNumberWidth, BoundFields::TextOf(header_.MaxDist),
                                        std::bind_front(StoreMaxDist, std::ref(model_)))},
          fields_.Number("txtLowImg", "lower limit image", header_.LowImage, lowImage),
          fields_.Number("txtHiImg", "upper limit image", header_.HiImage, hiImage),
          fields_.Number("txtTolerance", "Fit Tolerance", header_.FitTolerance, tolerance),
      }));
}

QLineEdit* HeaderPage::InflationField() {
  const auto store = [this](const QString& text) -> Verdict {
    const std::optional<float> rate = text.trimmed().isEmpty() ? 0 : ParseTypedSingle(text);
    if (!rate) return FieldRefusal{"% Inflation must be a number"};
    header_.Inflation = *rate;
    Inflate();
    return {};
  };
  // Passing through the field is the way to bring typed per-capita values back to the inflated ones.
  return fields_.Text("txtInflation", BoundFields::kNumberWidth, BoundFields::TextOf(header_.Inflation), store,
                      [this] { Inflate(); });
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
