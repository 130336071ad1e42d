/*
 * Turns a designation into record numbers, and record numbers back into text. A text first goes
 * through ParseGroupReference: a reference leads to the stored list of that group, and anything
 * else is itself the list. Both end in a ListScanner, which reads the list character by character
 * against a copy of the table's keys and yields members or a refusal. A stored list goes straight
 * to the scanner, so a reference inside one is not followed and groups cannot loop. ComposeGroup
 * goes the other way and joins the pieces that ListPieces makes.
 */
#include "engine/model/designation.h"

#include <algorithm>
#include <utility>

#include "engine/base/number_text.h"
#include "engine/base/numbers.h"

namespace tarvo {
namespace {

// AddStores begins its message with this, and RefusalTitle recognises the message by it, so both
// must go on using the same text.
constexpr QStringView kNameRefusal = u"Facility name ";

using Step = std::expected<void, QString>;

Step Refuse(const QString& message) { return std::unexpected(message); }

QString Prefix(GroupKind kind) { return kind == GroupKind::Facilities ? "FG" : "SG"; }

// In hundredths. It stays a double so that an oversized key simply exceeds every stored one.
// A key named in a group, to find the record by it.
std::optional<double> TypedKey(QStringView item) {
  // Keys are compared in hundredths: 12.5 becomes 1250. Text that is no number gives nothing,
  // which is how the scanner tells a store name from a key.
  const auto number = ParseNumber(item);
  return number ? std::optional(RoundEven(*number * 100)) : std::nullopt;
}

// Expands one list. Facilities and sectors differ in their messages, and in that only stores have names.
class ListScanner {
 public:
  // `typed` is what the user wrote, which for a stored group is the reference to it.
  ListScanner(const Model& model, GroupKind kind, QString typed)
      : model_(model), sectors_(kind == GroupKind::Sectors), keys_(KeysOf(model, kind)), typed_(std::move(typed)) {}

  Expansion Expand(QString list) && {
    // With a comma after the last item too, EndItem closes it like the others. An empty list
    // becomes "," and is refused below.
    if (!list.endsWith(u',')) list += u',';
    if (list == ",") return std::unexpected(sectors_ ? "Sector group not defined" : "facility group not defined");
    // Taken before the scan, so an empty table gives an empty result here and no refusal.
    if (list == "*,") return Members(keys_.Indexes().begin(), keys_.Indexes().end());

    Step step = CheckBlanks(list);
    for (auto next = list.cbegin(); step && next != list.cend(); ++next) step = Take(*next);
    if (!step) return std::unexpected(step.error());
    // A key that matches no record is passed over; the refusal comes when the entire list has
    // selected nothing.
    if (members_.empty()) {
      return std::unexpected(sectors_ ? " No sectors in sector group" : " No facilities in facility group");
    }
    return std::move(members_);
  }

 private:
  Step CheckBlanks(const QString& list) const {
    if (sectors_ && list.contains(u' ')) return Refuse("Blanks not allowed in sector group definition");
    if (list.contains("  ")) return Refuse("Double blanks not allowed in facility group definition");
    if (list.contains(" -")) return Refuse("A blank is not allowed before a dash in facility group definition");
    if (list.contains("- ")) return Refuse("A blank is not allowed after a dash in facility group definition");
    return {};
  }

  // Builds up item_ until a dash or a comma decides what it was. In "1-4,7," the 1 becomes a
  // rangeStart_ of 100, the 4 ends that range at 400, and the 7 is a range from 700 to 700.
  Step Take(QChar c) {
    if (c == u'-') return TakeDash();
    if (c == u',') return EndItem();
    if (c == u'.') {
      if (item_.contains(c)) return Invalid(" (multiple periods)");
    } else if (sectors_ && (c < u'0' || c > u'9')) {
      return Refuse(typed_ + " is an invalid sector group definition.");
    }
    item_ += c;
    return {};
  }

  // A dash after a number starts a range; after other text it belongs to a store's name, as in
  // "A-1". In "3-A" the 3 has already become a start, so A is refused as an end of range.
  Step TakeDash() {
    if (rangeStart_) return Invalid(" (multiple dashes)");
    if (item_.isEmpty()) return Invalid();
    rangeStart_ = TypedKey(item_);
    if (rangeStart_) {
      item_.clear();
    } else if (sectors_) {
      return Refuse(item_ + " is an invalid sector number.");
    } else {
      item_ += u'-';  // Part of a store's name.
    }
    return {};
  }

  Step EndItem() {
    if (item_.isEmpty()) return Invalid();
    const QString item = std::exchange(item_, {});
    const auto start = std::exchange(rangeStart_, {});
    if (const auto key = TypedKey(item)) return AddKeys(start.value_or(*key), *key);
    if (start) return Refuse(item + " is an invalid end of range.");
    return sectors_ ? Refuse(item + " is an invalid sector number.") : AddStores(item.toUpper());
  }

  Step AddKeys(double first, double last) {
    // Members come in record order within an item, and items that overlap repeat them: "1-3,2"
    // yields the record of key 2 twice. A start above its end selects nothing.
    for (const int record : keys_.Indexes()) {
      if (keys_[record] >= first && keys_[record] <= last) members_.push_back(record);
    }
    return {};
  }

  Step AddStores(const QString& name) {
    const auto before = members_.size();
    for (const int fac : model_.Facilities.Indexes()) {
      // Stores that share a name are all selected. Unlike an absent key, an absent name refuses
      // the list.
      if (model_.Facilities[fac].Name.trimmed().toUpper() == name) members_.push_back(fac);
    }
    return members_.size() > before ? Step() : Refuse(kNameRefusal.toString() + name + " not found");
  }

  Step Invalid(const QString& sectorDetail = {}) const {
    return Refuse(sectors_ ? " Invalid sector group definition" + sectorDetail + "."
                           : " Invalid facility group definition.");
  }

  const Model& model_;
  const bool sectors_;
  const Table<MapKey> keys_;
  const QString typed_;

  QString item_;
  std::optional<double> rangeStart_;
  Members members_;
};

// Where records are out of key order, a run's end keys may enclose a stranger or leave out one of the run.
bool RangeNamesExactly(const Table<MapKey>& keys, int first, int last) {
  // With keys 1, 3, 2 in records 1 to 3, the run of records 1 and 2 would read "1-3" and take in
  // record 3, so it may not be written as a range.
  return std::ranges::all_of(keys.Indexes(), [&](int record) {
    const bool inRange = keys[record] >= keys[first] && keys[record] <= keys[last];
    return inRange == (record >= first && record <= last);
  });
}

// Every key of the list with the separator that precedes it.
QStringList ListPieces(const Table<MapKey>& keys, const Members& members) {
  QStringList pieces;
  const auto addKey = [&](int record) { pieces << (pieces.isEmpty() ? "" : ",") + KeyText(keys[record]); };
  // Needs members in ascending order without repeats, as a run goes on while each number is one
  // above the last. The end of a range is a piece of its own, so a text cut before it still ends
  // in a whole key.
  for (auto run = members.begin(); run != members.end();) {
    auto last = std::adjacent_find(run, members.end(), [](int a, int b) { return b != a + 1; });
    // No break was found, so the run reaches the last member, and `last` must point at it and not
    // past it.
    if (last == members.end()) --last;
    if (last != run && RangeNamesExactly(keys, *run, *last)) {
      addKey(*run);
      pieces << "-" + KeyText(keys[*last]);
    } else {
      std::for_each(run, last + 1, addKey);
    }
    run = last + 1;
  }
  return pieces;
}

}  // namespace

Expansion GroupMembers(const Model& model, GroupKind kind, const QString& designation, Ampersand ampersand) {
  if (const auto reference = ParseGroupReference(designation, kind, ampersand)) {
    if (!reference->group) return std::unexpected(InvalidDesignationText(designation, kind));
    // Group 0 falls through and is read as a list.
    if (*reference->group != 0) return GroupMembers(model, kind, *reference->group);
  }
  return ListMembers(model, kind, designation);
}

Expansion ListMembers(const Model& model, GroupKind kind, const QString& designation) {
  const QString list = designation.trimmed();
  if (auto refusal = TooLongRefusal(list, kind)) return std::unexpected(std::move(*refusal));
  return ListScanner(model, kind, list).Expand(list);
}

Expansion GroupMembers(const Model& model, GroupKind kind, int group) {
  if (!GroupSlots::Has(group)) return std::unexpected(" No such " + KindWord(kind) + " group number");
  // The group's name goes in as the typed text, so that a refusal can quote the reference. A blank
  // slot is refused as not defined.
  return ListScanner(model, kind, GroupName(kind, group)).Expand(GroupsOf(model, kind)[group].trimmed());
}

std::optional<QString> TooLongRefusal(const QString& designation, GroupKind kind) {
  const qsizetype length = designation.trimmed().size();
  if (length <= kGroupTextWidth) return {};
  return QString("The %1 designation is too long: it has %2 characters, and may have at most %3.")
      .arg(KindWord(kind), ShortText(length), ShortText(kGroupTextWidth));
}

QString RefusalTitle(const QString& refusal) {
  return refusal.startsWith(kNameRefusal) ? "Facility name not found" : QString();
}

std::optional<GroupReference> ParseGroupReference(const QString& text, GroupKind kind, Ampersand ampersand) {
  const QString prefix = (ampersand == Ampersand::Required ? "&" : "") + Prefix(kind);
  const QString reference = text.trimmed();
  const QString number = reference.mid(prefix.size());
  // "&FG123" is no reference and is read as a list, while "&FGx" is one whose group is nothing,
  // and GroupMembers refuses it.
  if (!reference.startsWith(prefix, Qt::CaseInsensitive) || number.isEmpty() || number.size() > 2) return {};
  // A reference to a group, read to find it.
  return GroupReference{ParseInt16(number)};
}

QString GroupName(GroupKind kind, int group) { return "&" + Prefix(kind) + ShortText(group); }

QString KindWord(GroupKind kind) { return kind == GroupKind::Facilities ? "facility" : "sector"; }

QString KindPlural(GroupKind kind) { return kind == GroupKind::Facilities ? "facilities" : "sectors"; }

QString InvalidDesignationText(const QString& text, GroupKind kind) {
  return text + " is not a valid " + KindWord(kind) + " designation";
}

const GroupSlots& GroupsOf(const Model& model, GroupKind kind) {
  return kind == GroupKind::Facilities ? model.FacilityGroups : model.SectorGroups;
}

GroupSlots& GroupsOf(Model& model, GroupKind kind) {
  return kind == GroupKind::Facilities ? model.FacilityGroups : model.SectorGroups;
}

Table<MapKey> KeysOf(const Model& model, GroupKind kind) {
  const auto keysOf = [](const auto& records) {
    Table<MapKey> keys;
    for (const auto& record : records) keys.Append(record.Key);
    return keys;
  };
  return kind == GroupKind::Facilities ? keysOf(model.Facilities) : keysOf(model.Sectors);
}

Members Distinct(Members members) {
  std::ranges::sort(members);
  members.erase(std::unique(members.begin(), members.end()), members.end());
  return members;
}

ComposedGroup ComposeGroup(const Model& model, GroupKind kind, const Members& members, int width) {
  QString text;
  // Distinct supplies the order that ListPieces needs. The first piece that would pass the width
  // ends the text, even if a shorter one follows: with a width of 4, "1-3,7" stops at "1-3".
  for (const QString& piece : ListPieces(KeysOf(model, kind), Distinct(members))) {
    if (text.size() + piece.size() > width) return {text, false};
    text += piece;
  }
  return {text};
}

}  // namespace tarvo
