/*
 * Makes three models from one sound market, each with a key given twice in a different table.
 * RepeatedKeyModels calls Base anew for each, so that a change to one table does not reach the
 * other cases. File then encodes a model as a test would find it on disk.
 */
#include "support/engine/repeated_keys.h"

#include "engine/model/model_file.h"
#include "support/engine/market.h"

namespace tarvo {
namespace {

const QString kOpening = QStringLiteral("The file gives one map key to more than one record.  ");
const QString kClosing =
    QStringLiteral("  A key names one record: until each of these has a key of its own, its grid cannot be stored.");

// Three stores, four sectors and two barriers across the market, with what refers to them by key.
Market Base() {
  Market market;
  market.Store(1, 1, "Cedar");
  market.Store(3, 1, "Acme");
  market.Store(2, 3, "Birch");
  for (const int x : OneTo(4)) market.Area(x, 2);
  // The barriers take keys 100 and 300, so that 200 is free for the case that gives it to both.
  market.Barriers.Append(
      {.Key = 100, .Lon1 = 0.5, .Lat1 = 1.5, .Lon2 = 4.5, .Lat2 = 1.5, .XptLon = {0.5}, .XptLat = {1.5}, .NumXpts = 1});
  market.Barriers.Append(
      {.Key = 300, .Lon1 = 0.5, .Lat1 = 2.5, .Lon2 = 4.5, .Lat2 = 2.5, .XptLon = {4.5}, .XptLat = {2.5}, .NumXpts = 1});
  // The override and the survey refer to facility 100, and the override to sector 200 too: the
  // very keys that the facilities and sectors cases repeat.
  market.CurveOverrides.Append({.FacKey = 100, .SecKey = 200, .Value = 40});
  market.CorrelationSets.Append({.FacKey = 100, .Entries = {{.SecKey = 100, .DotCount = 5, .DotValue = 2}}});
  market.ModelHistory[1] = "Imported from the county's map";
  return market;
}

}  // namespace

QByteArray RepeatedKeyModel::File() const {
  // The header is stamped on a copy, so `model` stays as the test compares it.
  Model saved = model;
  StampHeader(saved.ModelHdr, saved.ModelMode);
  return EncodeModel(saved);
}

std::vector<RepeatedKeyModel> RepeatedKeyModels() {
  Market facilities = Base();
  facilities.Facilities[2].Key = 100;

  Market sectors = Base();
  sectors.Sectors[3].Key = 200;

  Market barriers = Base();
  for (const int bar : OneTo(2)) {
    // Both barriers get the crosspoints at both ends, at a height midway between the two lines,
    // and NumXpts must match the length of the lists.
    Barrier& barrier = barriers.Barriers[bar];
    barrier.Key = 200;
    barrier.XptLon = {0.5, 4.5};
    barrier.XptLat = {2, 2};
    barrier.NumXpts = 2;
  }

  // The last number follows from the keys in order: sectors 100, 200, 200, 400 put the second 200
  // in row 3. Market adds no fields to Model, so nothing is lost as each is copied into `model`.
  return {
      {"facilities", facilities, kOpening + "Facility key 1: facilities 1 and 2." + kClosing, 2},
      {"sectors", sectors, kOpening + "Sector key 2: sectors 2 and 3." + kClosing, 3},
      {"barriers", barriers, kOpening + "Barrier key 2: barriers 1 and 2." + kClosing, 2},
  };
}

}  // namespace tarvo
