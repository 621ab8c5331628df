// Tables laid out before anything goes home (Zodiac): the foundations take nothing until the
// stock and the waste are out, and a tableau card, once laid, leaves only for a foundation.
//
// Each pile's cards then keep their order for good, and leave from the top, while every card
// still in the stock, the waste or a cell can at best be had whenever it is wanted (laid on a
// pile later, it is held back by what lies under it; left in a cell, it is free). Where the
// piles build in suit and each row of four foundations is begun in four suits, every suit
// goes home on foundations of its own, one of each row, so the suits unwind apart. A suit
// that cannot unwind even with its loose cards always at hand can never go home: the table
// is lost, whatever is laid out from here on. The test searches each suit's unwinding to the
// end (the foundations' tops and the piles' heights are the whole state; the loose cards left
// follow from them), seldom more than a few hundred states; one that runs past its allowance
// calls nothing lost.

#include "engine/card_model.h"

#include "catalogue/rule_values.h"

#include <algorithm>

namespace marlowe {

namespace {

// States of one suit's unwinding searched before the test gives up and calls nothing lost.
constexpr int kUnwindAllowance = 3000;
constexpr int kMaxSuitPiles = 21; // the piles' heights, five bits each, and the tops fit a key of 128 bits
constexpr int kMaxRows = 4;
constexpr int kMaxKinds = 31;
constexpr int kMaxPileCards = 64;

struct StateKey {
    std::uint64_t low = 0, high = 0;
    bool operator==(const StateKey&) const = default;
};

// The states found lost in one test, kept in a table reused from test to test.
class LostStates {
public:
    void Clear()
    {
        if (++generation_ == 0) {
            std::fill(stamps_.begin(), stamps_.end(), 0u);
            generation_ = 1;
        }
    }
    bool Contains(const StateKey& key) const
    {
        for (std::size_t slot = SlotOf(key);; slot = (slot + 1) & kMask) {
            if (stamps_[slot] != generation_)
                return false;
            if (keys_[slot] == key)
                return true;
        }
    }
    void Insert(const StateKey& key)
    {
        std::size_t slot = SlotOf(key);
        while (stamps_[slot] == generation_)
            slot = (slot + 1) & kMask;
        stamps_[slot] = generation_;
        keys_[slot] = key;
    }

private:
    static constexpr std::size_t kSlots = 1 << 13; // above twice the allowance
    static constexpr std::size_t kMask = kSlots - 1;
    static std::size_t SlotOf(const StateKey& key)
    {
        std::uint64_t x = key.low ^ (key.high * 0x9e3779b97f4a7c15ull);
        x ^= x >> 31;
        x *= 0xbf58476d1ce4e5b9ull;
        return static_cast<std::size_t>(x ^ (x >> 29)) & kMask;
    }
    std::vector<StateKey> keys_ = std::vector<StateKey>(kSlots);
    std::vector<std::uint32_t> stamps_ = std::vector<std::uint32_t>(kSlots, 0u);
    std::uint32_t generation_ = 0;
};

// One suit's unwinding: its piles (kinds of card, bottom first), the loose copies of each kind,
// the top kind of its foundation of each row (-1 while not begun) and that foundation's count.
struct Unwinding {
    int rows = 0, kinds = 0, piles = 0, fullCount = 0;
    const std::uint8_t* accepts = nullptr; // [row][(top + 1) * kinds + card]
    std::array<std::array<std::uint8_t, kMaxPileCards>, kMaxSuitPiles> cards{};
    std::array<int, kMaxSuitPiles> heights{};
    std::array<int, kMaxKinds> loose{};
    std::array<int, kMaxRows> tops{};
    std::array<int, kMaxRows> counts{};
    int left = 0;
    int allowance = 0;
    LostStates* lost = nullptr;

    bool Takes(int row, int card) const
    {
        return counts[static_cast<std::size_t>(row)] < fullCount &&
               accepts[static_cast<std::size_t>((row * (kinds + 1) + tops[static_cast<std::size_t>(row)] + 1) * kinds + card)] != 0;
    }
    StateKey Key() const
    {
        StateKey key;
        for (int row = 0; row < rows; ++row)
            key.low = key.low << 5 | static_cast<std::uint64_t>(tops[static_cast<std::size_t>(row)] + 1);
        // 20 bits of tops, then the heights: 8 in the low word, the rest in the high one.
        for (int pile = 0; pile < piles; ++pile) {
            std::uint64_t& word = pile < 8 ? key.low : key.high;
            word = word << 5 | static_cast<std::uint64_t>(heights[static_cast<std::size_t>(pile)]);
        }
        return key;
    }
    // 1: the rest can go home; 0: it cannot; -1: the allowance ran out first.
    int Search()
    {
        if (left == 0)
            return 1;
        if (--allowance < 0)
            return -1;
        const StateKey key = Key();
        if (lost->Contains(key))
            return 0;
        for (int row = 0; row < rows; ++row) {
            const auto send = [&](int card) {
                int& top = tops[static_cast<std::size_t>(row)];
                const int before = top;
                top = card;
                ++counts[static_cast<std::size_t>(row)];
                --left;
                const int result = Search();
                ++left;
                --counts[static_cast<std::size_t>(row)];
                top = before;
                return result;
            };
            for (int pile = 0; pile < piles; ++pile) {
                int& height = heights[static_cast<std::size_t>(pile)];
                if (height == 0)
                    continue;
                const int card = cards[static_cast<std::size_t>(pile)][static_cast<std::size_t>(height - 1)];
                if (!Takes(row, card))
                    continue;
                --height;
                const int result = send(card);
                ++height;
                if (result != 0)
                    return result;
            }
            for (int card = 0; card < kinds; ++card) {
                int& copies = loose[static_cast<std::size_t>(card)];
                if (copies == 0 || !Takes(row, card))
                    continue;
                --copies;
                const int result = send(card);
                ++copies;
                if (result != 0)
                    return result;
            }
        }
        lost->Insert(key);
        return 0;
    }
};

} // namespace

void CardModel::PrepareUnwindTest()
{
    unwindTest_ = false;
    if (!foundationsWaitForStock_ || golf_ || rows_ || packsFolded_ || sequenceFoundations_ || bottomsToTop_ ||
        rowDealMode_ != deal_mode::None || !tableauWaitsForHome_)
        return;
    const int codes = maxCode_ + 1;
    const auto sameSuitOnly = [&](int rulesClass) {
        for (int top = 1; top < codes; ++top)
            for (int card = 1; card < codes; ++card)
                if (AcceptsPair(rulesClass, top, card) && suit_[static_cast<std::size_t>(top)] != suit_[static_cast<std::size_t>(card)])
                    return false;
        return true;
    };
    std::vector<int> rowClass;
    int foundations = 0;
    for (const Pile& pile : piles_) {
        switch (pile.role) {
        case Role::Tableau:
            if (!sameSuitOnly(pile.rulesClass))
                return;
            break;
        case Role::Reserve: // a cell that takes a tableau card would let the card leave another way
            if (pile.rulesClass == 1 && pile.takesTableauCards)
                return;
            break;
        case Role::Foundation: {
            if (!pile.distinctStart || pile.startsAfterPrevious || !sameSuitOnly(pile.rulesClass))
                return;
            const std::size_t row = static_cast<std::size_t>(pile.ref.slot / 4);
            if (row >= rowClass.size())
                rowClass.resize(row + 1, -1);
            if (rowClass[row] != -1 && rowClass[row] != pile.rulesClass)
                return;
            rowClass[row] = pile.rulesClass;
            ++foundations;
            break;
        }
        case Role::Stock:
        case Role::Waste: break;
        }
    }
    // Rows of four whole, one foundation of each for every suit.
    const int rows = static_cast<int>(rowClass.size());
    if (foundations == 0 || foundations != 4 * rows || rows > kMaxRows || std::find(rowClass.begin(), rowClass.end(), -1) != rowClass.end())
        return;
    // Each suit's kinds of card (the copies alike in every rule are one), and what each row's
    // foundation takes of them.
    unwindKind_.assign(static_cast<std::size_t>(codes), -1);
    std::array<std::vector<int>, 4> kindsOf;
    for (int code = 1; code < codes; ++code) {
        const int kind = twin_[static_cast<std::size_t>(code)];
        auto& kinds = kindsOf[suit_[static_cast<std::size_t>(code)]];
        const auto at = std::find(kinds.begin(), kinds.end(), kind);
        unwindKind_[static_cast<std::size_t>(code)] = static_cast<std::int8_t>(at - kinds.begin());
        if (at == kinds.end())
            kinds.push_back(kind);
    }
    for (int suit = 0; suit < 4; ++suit) {
        const std::vector<int>& kinds = kindsOf[static_cast<std::size_t>(suit)];
        const int count = static_cast<int>(kinds.size());
        if (count > kMaxKinds)
            return;
        std::vector<std::uint8_t>& table = unwindAccepts_[static_cast<std::size_t>(suit)];
        table.assign(static_cast<std::size_t>(rows * (count + 1) * count), 0);
        for (int row = 0; row < rows; ++row)
            for (int top = -1; top < count; ++top)
                for (int card = 0; card < count; ++card)
                    table[static_cast<std::size_t>((row * (count + 1) + top + 1) * count + card)] =
                        AcceptsPair(rowClass[static_cast<std::size_t>(row)], top < 0 ? 0 : kinds[static_cast<std::size_t>(top)],
                                    kinds[static_cast<std::size_t>(card)]);
        unwindKinds_[static_cast<std::size_t>(suit)] = count;
        unwindCodes_[static_cast<std::size_t>(suit)] = kinds;
    }
    unwindRows_ = rows;
    unwindTest_ = true;
}

bool CardModel::SuitCannotUnwind(const ModelPosition& p, int suit) const
{
    thread_local LostStates lost;
    Unwinding u;
    u.rows = unwindRows_;
    u.kinds = unwindKinds_[static_cast<std::size_t>(suit)];
    u.fullCount = fullCount_;
    u.accepts = unwindAccepts_[static_cast<std::size_t>(suit)].data();
    u.tops.fill(-1);
    const auto codeAt = [&](int at) { return CodeOf(p.cards[static_cast<std::size_t>(at)]); };
    const auto ofSuit = [&](int code) { return suit_[static_cast<std::size_t>(code)] == suit; };
    const auto kindOf = [&](int code) { return static_cast<int>(unwindKind_[static_cast<std::size_t>(code)]); };
    for (int pile = 0; pile < pileCount_; ++pile) {
        const Pile& info = piles_[static_cast<std::size_t>(pile)];
        const int begin = Begin(p, pile);
        const int end = p.end[static_cast<std::size_t>(pile)];
        if (begin == end)
            continue;
        switch (info.role) {
        case Role::Foundation:
            if (ofSuit(codeAt(begin))) {
                const std::size_t row = static_cast<std::size_t>(info.ref.slot / 4);
                u.tops[row] = kindOf(codeAt(end - 1));
                u.counts[row] = end - begin;
            }
            break;
        case Role::Tableau:
            if (ofSuit(codeAt(begin))) {
                if (u.piles == kMaxSuitPiles || end - begin >= 32 || end - begin > kMaxPileCards)
                    return false; // beyond the key: nothing called lost
                for (int at = begin; at < end; ++at)
                    u.cards[static_cast<std::size_t>(u.piles)][static_cast<std::size_t>(at - begin)] =
                        static_cast<std::uint8_t>(kindOf(codeAt(at)));
                u.heights[static_cast<std::size_t>(u.piles++)] = end - begin;
                u.left += end - begin;
            }
            break;
        case Role::Stock:
        case Role::Waste:
        case Role::Reserve:
            for (int at = begin; at < end; ++at)
                if (ofSuit(codeAt(at))) {
                    ++u.loose[static_cast<std::size_t>(kindOf(codeAt(at)))];
                    ++u.left;
                }
            break;
        }
    }
    if (u.left == 0)
        return false;
    lost.Clear();
    u.lost = &lost;
    u.allowance = kUnwindAllowance;
    return u.Search() == 0;
}

bool CardModel::UnwindBlocked(const ModelPosition& p, PileSet changed) const
{
    // A suit's chances change only with its own piles and foundations.
    std::array<bool, 4> suits{};
    for (int pile = 0; pile < pileCount_; ++pile) {
        const Role role = piles_[static_cast<std::size_t>(pile)].role;
        if ((role == Role::Tableau || role == Role::Foundation) && (changed & PileBit(pile)) != 0 && Size(p, pile) > 0)
            suits[suit_[static_cast<std::size_t>(CodeOf(p.cards[static_cast<std::size_t>(Begin(p, pile))]))]] = true;
    }
    for (int suit = 0; suit < 4; ++suit)
        if ((changed == kAllPiles || suits[static_cast<std::size_t>(suit)]) && SuitCannotUnwind(p, suit))
            return true;
    return false;
}

} // namespace marlowe
