/*
 * Writes one table of a facility's sales sources and, when related stores were requested, a second
 * one below it. BasisPage holds the sheet that both tables grow, so Sources has to run before
 * RelatedStores, which places itself by the rows already there. Rows of either table are turned
 * into Figures and then pass through Line, the one place that drops the years a strategy lacks.
 * Finished gives the sheet away and ends the page's use.
 */
#include "engine/reports/facility/basis_of_sales_report.h"

#include "engine/reports/frame/report_sheet.h"

namespace tarvo {
namespace {

constexpr int kHeadingRows = 5;

// What columns 3 to 8 hold.
struct Figures {
  Entry firstYear, firstYearPercent, secondYear, thirdYear, total, totalPercent;
};

Figures FiguresOf(const TransferRow& row, bool withPercents = true) {
  const YearlyAmounts& amounts = row.amounts;
  return {Whole(amounts.FirstYear()), OnlyIf(withPercents, Fixed(row.firstYearPercent, 2)),
          Whole(amounts[2]),          Whole(amounts[3]),
          Whole(amounts.Total()),     OnlyIf(withPercents, Fixed(row.totalPercent, 2))};
}

class BasisPage {
 public:
  // The sixth width is the third year's. It shrinks to a sliver for two years, but a single year
  // keeps it wide, since the banner then still puts dashes there.
  BasisPage(const Model& model, int years)
      : model_(model),
        years_(years),
        sheet_(ReportSheet({.widths = {8, 16, 10, 12, 13, years == 2 ? 1.0 : 10.0, 11, 9},
                            .fontSize = 9,
                            .frozenRows = kHeadingRows})) {}

  void Sources(const Facility& facility, const BasisOfSales& basis) {
    sheet_.Put(1, 4, {"BASIS OF SALES", kTitle});
    Banner(3, "", facility.Name, "-------------Sales Transfer----------");
    Headings(4, "", "Map Key   " + KeyText(facility.Key));
    for (const auto& source : basis.sources) {
      Figures figures = FiguresOf(source);
      // Existing sales show a first year and a total, with the second and third years left blank.
      if (source.kind == BasisOfSales::SourceKind::ExistingSales) figures.secondYear = figures.thirdYear = {};
      sheet_.Append(Line("", source.label, figures));
    }
    Totals(basis.total, true);
  }

  void RelatedStores(const BasisOfSales& basis) {
    // Leaves two rows empty: after a table that ends on row 20, the banner is on 23 and the
    // headings on 24.
    const int top = sheet_.Rows() + 3;
    Banner(top, "  Related Stores", "", "--------------Sales Transfer-----------");
    Headings(top + 1, "Map Key", "   Name");
    for (const auto& store : basis.relatedStores) {
      const Facility& facility = model_.Facilities[store.fac];
      // A store without volume has nothing to take a percentage of, so both its percents stay
      // blank.
      sheet_.Append(Line({"   " + KeyText(facility.Key), kRight}, facility.Name, FiguresOf(store, store.volume > 0)));
    }
    Totals(basis.relatedTotal, basis.relatedTotal.volume > 0);
  }

  Sheet Finished() && { return std::move(sheet_); }

 private:
  // Leaves out the years that the strategy lacks, and the totals of a single year.
  std::vector<Entry> Line(const Entry& key, const QString& label, const Figures& figures) const {
    // Blanks cells but keeps their places, so the columns never shift: one year empties columns 5
    // to 8, two years only column 6.
    return {key,
            {label, kLeft},
            figures.firstYear,
            figures.firstYearPercent,
            OnlyIf(years_ > 1, figures.secondYear),
            OnlyIf(years_ > 2, figures.thirdYear),
            OnlyIf(years_ > 1, figures.total),
            OnlyIf(years_ > 1, figures.totalPercent)};
  }

  void Banner(int row, const QString& first, const QString& second, const QString& transfer) {
    sheet_.Row(row, kLeft,
               {first, second, Entry("---------------", kRight), transfer, "",
                OnlyIf(years_ != 2, "------------------"), "", Entry("  --------Total Transfer------", kRight)});
  }

  void Headings(int row, const QString& key, const QString& label) {
    const auto year = [this](int after) { return DateText(YearsAfter(model_.MarketDate(), after)); };
    // Goes through Line so that the heading of a year disappears together with its figures.
    sheet_.Row(row, kHeading, Line(key, label, {year(0), "Percent", year(1), year(2), "Sales", "Percent"}));
  }

  void Totals(const TransferRow& total, bool withPercents) {
    const auto through = [&](int year) { return Whole(total.amounts.Through(year)); };
    sheet_.Append();
    sheet_.Append(Line("", "Total", FiguresOf(total, withPercents)));
    // The fields not named here stay empty, so this line has neither percents nor a total.
    sheet_.Append(Line("", "Cumulative", {.firstYear = through(1), .secondYear = through(2), .thirdYear = through(3)}));
  }

  const Model& model_;
  int years_;
  Sheet sheet_;
};

}  // namespace

Sheet RptBasisOfSales(const Model& model, const BasisOfSalesRequest& request, const BasisOfSales& basis,
                      const ForecastStrategy& strategy) {
  BasisPage page(model, strategy.Years);
  page.Sources(model.Facilities[request.BosFac], basis);
  // The request decides, not the result: an empty list of related stores in the basis still gets
  // its headings and totals.
  if (!request.related.empty()) page.RelatedStores(basis);
  return std::move(page).Finished();
}

}  // namespace tarvo
