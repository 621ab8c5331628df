// A whole layout for a table laid out before anything goes home (card_model_unwind.cpp says
// when the suits unwind apart), found by running the unwinding backwards.
//
// Played backwards, the unwinding takes each foundation's top card in turn and lays it on a
// pile of its suit, or puts it aside in a cell: a pile is begun by the card dealt to it, then
// takes, card by card, what the table holds on it now, then any card its top takes. Laid
// forwards, that is a layout whose every pile unwinds in the order the cards came off, so a
// layout exists with as few cards in cells as the backward play needs. Which pile a card may
// go on hangs only on the piles' tops and how much of what they hold is back, so the fewest
// cells for a suit is a small search over the foundations' counts and the piles' tops; the
// suits, apart, add up. Since every card of the stock can be had at any click while passes
// are unlimited, the piles are laid out first, then the cards left go into the cells freed.

#include "engine/card_model.h"

#include <algorithm>
#include <string>
#include <unordered_map>

namespace marlowe {

namespace {

constexpr std::size_t kMostStates = 1 << 19; // states of one suit's search before it gives up

// One suit played backwards: its foundations' full chains (kinds of card, base first), its
// piles (what each holds now), its loose copies of each kind, and what a pile top takes.
struct BackwardPlay {
    int kinds = 0;
    std::vector<std::vector<int>> chains;
    std::vector<std::vector<int>> prefix;
    std::vector<int> loose;
    std::vector<std::uint8_t> takes; // [top * kinds + card]
    // The state: cards still on each foundation, each pile's cards of prefix back, its top
    // once they all are; per kind, the copies taken off the foundations and put back in place.
    std::vector<int> counts, placed, tops, taken, inPlace;
    bool overrun = false;

    bool Complete(std::size_t pile) const { return placed[pile] == static_cast<int>(prefix[pile].size()); }

    std::string Key() const
    {
        std::string key;
        for (const int count : counts)
            key.push_back(static_cast<char>(count));
        std::string done;
        for (std::size_t pile = 0; pile < prefix.size(); ++pile)
            if (Complete(pile))
                done.push_back(static_cast<char>(tops[pile]));
            else
                key.push_back(static_cast<char>(placed[pile]));
        std::sort(done.begin(), done.end()); // piles of one suit begun alike play alike
        return key + '|' + done;
    }

    // The ways the next card off foundation row may go: f(kind of place, pile), kind 0 a place
    // in a pile's prefix, 1 on a pile's top, 2 a cell.
    template <typename F>
    void Ways(std::size_t row, const F& f)
    {
        const int card = chains[row][static_cast<std::size_t>(counts[row] - 1)];
        for (std::size_t pile = 0; pile < prefix.size(); ++pile)
            if (!Complete(pile) && prefix[pile][static_cast<std::size_t>(placed[pile])] == card)
                f(0, pile);
        if (taken[static_cast<std::size_t>(card)] + 1 - inPlace[static_cast<std::size_t>(card)] > loose[static_cast<std::size_t>(card)])
            return; // every copy left has a place in a prefix
        std::vector<int> tried;
        for (std::size_t pile = 0; pile < prefix.size(); ++pile)
            if (Complete(pile) && takes[static_cast<std::size_t>(tops[pile] * kinds + card)] &&
                std::find(tried.begin(), tried.end(), tops[pile]) == tried.end()) {
                tried.push_back(tops[pile]);
                f(1, pile);
            }
        f(2, std::size_t{0});
    }

    // Carries the way out (undo: back), answering the cells it uses.
    int Go(std::size_t row, int way, std::size_t pile, bool back)
    {
        const int card = chains[row][static_cast<std::size_t>(back ? counts[row] : counts[row] - 1)];
        const int step = back ? -1 : 1;
        counts[row] -= step;
        taken[static_cast<std::size_t>(card)] += step;
        if (way == 0) {
            placed[pile] += step;
            inPlace[static_cast<std::size_t>(card)] += step;
            if (!back && Complete(pile))
                tops[pile] = card;
        } else if (way == 1) {
            if (!back) {
                undoTops.push_back(tops[pile]);
                tops[pile] = card;
            } else {
                tops[pile] = undoTops.back();
                undoTops.pop_back();
            }
        }
        return way == 2 ? 1 : 0;
    }
    std::vector<int> undoTops;

    // Whether the rest can be played back with at most cells cards put in cells; the steps of
    // the way found, last first. A state's largest allowance known to fail is kept.
    struct Step {
        std::size_t row;
        int way;
        std::size_t pile;
    };
    std::vector<Step> steps;
    bool Fits(int cells)
    {
        if (std::all_of(counts.begin(), counts.end(), [](int count) { return count == 0; })) {
            for (std::size_t pile = 0; pile < prefix.size(); ++pile)
                if (!Complete(pile))
                    return false;
            return true;
        }
        const std::string key = Key();
        const auto found = failed.find(key);
        if (found != failed.end() && found->second >= cells)
            return false;
        if (failed.size() >= kMostStates) {
            overrun = true;
            return false;
        }
        bool fits = false;
        for (std::size_t row = 0; row < counts.size() && !fits && !overrun; ++row) {
            if (counts[row] == 0)
                continue;
            Ways(row, [&](int way, std::size_t pile) {
                if (fits || overrun || (way == 2 && cells == 0))
                    return;
                const int cost = Go(row, way, pile, false);
                fits = Fits(cells - cost);
                Go(row, way, pile, true);
                if (fits)
                    steps.push_back({row, way, pile});
            });
        }
        if (!fits)
            failed[key] = std::max(found != failed.end() ? found->second : -1, cells);
        return fits;
    }
    std::unordered_map<std::string, int> failed;
};

} // namespace

std::optional<std::vector<ModelMove>> CardModel::LayOut(const ModelPosition& start) const
{
    if (!unwindTest_ || !passesUnlimited_ || drawCount_ != 1)
        return std::nullopt;
    // The suits' piles in the model, and the cells.
    std::array<std::vector<int>, 4> pilesOf;
    int cells = 0;
    for (int pile = 0; pile < pileCount_; ++pile) {
        const Pile& info = piles_[static_cast<std::size_t>(pile)];
        if (info.role == Role::Foundation && Size(start, pile) > 0)
            return std::nullopt; // the layout comes before anything goes home
        if (info.role == Role::Reserve && info.rulesClass == 1)
            ++cells;
        if (info.role != Role::Tableau)
            continue;
        if (Size(start, pile) == 0)
            return std::nullopt;
        pilesOf[suit_[static_cast<std::size_t>(CodeOf(start.cards[static_cast<std::size_t>(Begin(start, pile))]))]].push_back(pile);
    }
    const int tableauClass = piles_[static_cast<std::size_t>(firstTableau_)].rulesClass;
    for (int pile = firstTableau_; pile < endTableau_; ++pile)
        if (piles_[static_cast<std::size_t>(pile)].rulesClass != tableauClass)
            return std::nullopt;
    // Each suit's layout: per pile the kinds to lay on it, bottom first.
    std::vector<std::vector<int>> layFor(static_cast<std::size_t>(pileCount_));
    int cellsNeeded = 0;
    for (int suit = 0; suit < 4; ++suit) {
        BackwardPlay play;
        play.kinds = unwindKinds_[static_cast<std::size_t>(suit)];
        const std::vector<int>& codes = unwindCodes_[static_cast<std::size_t>(suit)];
        const std::uint8_t* accepts = unwindAccepts_[static_cast<std::size_t>(suit)].data();
        const auto kinds = static_cast<std::size_t>(play.kinds);
        // Each row's chain: the one kind its empty foundation takes, then the one kind each top takes.
        std::vector<int> copies(kinds, 0);
        for (int row = 0; row < unwindRows_; ++row) {
            std::vector<int> chain;
            int top = -1;
            while (static_cast<int>(chain.size()) < fullCount_) {
                int next = -1;
                for (int card = 0; card < play.kinds; ++card)
                    if (accepts[static_cast<std::size_t>((row * (play.kinds + 1) + top + 1) * play.kinds + card)] != 0) {
                        if (next != -1)
                            return std::nullopt; // a choice of cards: no single chain
                        next = card;
                    }
                if (next == -1)
                    break;
                chain.push_back(next);
                ++copies[static_cast<std::size_t>(next)];
                top = next;
            }
            play.chains.push_back(std::move(chain));
        }
        play.loose.assign(kinds, 0);
        std::vector<int> held(kinds, 0);
        for (int pile = 0; pile < pileCount_; ++pile) {
            const Role role = piles_[static_cast<std::size_t>(pile)].role;
            for (int at = Begin(start, pile); at < start.end[static_cast<std::size_t>(pile)]; ++at) {
                const int code = CodeOf(start.cards[static_cast<std::size_t>(at)]);
                if (suit_[static_cast<std::size_t>(code)] != suit)
                    continue;
                const auto kind = static_cast<std::size_t>(unwindKind_[static_cast<std::size_t>(code)]);
                ++held[kind];
                if (role != Role::Tableau)
                    ++play.loose[kind];
            }
        }
        if (held != copies)
            return std::nullopt; // the foundations' chains are not the suit's cards
        for (const int pile : pilesOf[static_cast<std::size_t>(suit)]) {
            std::vector<int> cards;
            for (int at = Begin(start, pile); at < start.end[static_cast<std::size_t>(pile)]; ++at)
                cards.push_back(unwindKind_[static_cast<std::size_t>(CodeOf(start.cards[static_cast<std::size_t>(at)]))]);
            play.prefix.push_back(std::move(cards));
        }
        play.takes.assign(kinds * kinds, 0);
        for (std::size_t top = 0; top < kinds; ++top)
            for (std::size_t card = 0; card < kinds; ++card)
                play.takes[top * kinds + card] = AcceptsPair(tableauClass, codes[top], codes[card]);
        for (const auto& chain : play.chains)
            play.counts.push_back(static_cast<int>(chain.size()));
        play.placed.assign(play.prefix.size(), 0);
        play.tops.assign(play.prefix.size(), -1);
        play.taken.assign(kinds, 0);
        play.inPlace.assign(kinds, 0);
        // The fewest cells first: each allowance tried after the smaller ones failed.
        bool fits = false;
        for (int allowed = 0; allowed <= cells - cellsNeeded && !fits && !play.overrun; ++allowed)
            if (play.Fits(allowed)) {
                fits = true;
                cellsNeeded += allowed;
            }
        if (!fits)
            return std::nullopt;
        // The steps, from the start: each card off a foundation goes into a pile's prefix, onto a
        // pile, or into a cell; those laid onto piles are noted in order.
        std::reverse(play.steps.begin(), play.steps.end());
        play.counts.clear();
        for (const auto& chain : play.chains)
            play.counts.push_back(static_cast<int>(chain.size()));
        play.placed.assign(play.prefix.size(), 0);
        play.tops.assign(play.prefix.size(), -1);
        play.taken.assign(kinds, 0);
        play.inPlace.assign(kinds, 0);
        for (const auto& step : play.steps) {
            const int card = play.chains[step.row][static_cast<std::size_t>(play.counts[step.row] - 1)];
            play.Go(step.row, step.way, step.pile, false);
            if (step.way == 1)
                layFor[static_cast<std::size_t>(pilesOf[static_cast<std::size_t>(suit)][step.pile])].push_back(card);
        }
    }
    // Forwards: every pile laid out, then the cards left into the cells, then home.
    std::vector<ModelMove> line;
    ModelPosition position = start;
    std::vector<ModelMove> moves;
    const auto play = [&](const auto& wanted) {
        Moves(position, moves);
        for (const ModelMove& move : moves) {
            ModelPosition child = position;
            Apply(child, move);
            if (wanted(move, child)) {
                position = child;
                line.push_back(move);
                return true;
            }
        }
        return false;
    };
    for (int pile = firstTableau_; pile < endTableau_; ++pile)
        for (const int kind : layFor[static_cast<std::size_t>(pile)]) {
            const bool laid = play([&](const ModelMove& move, const ModelPosition& child) {
                return move.kind == ModelMove::Kind::Cards && move.to == pile && piles_[move.from].role != Role::Tableau &&
                       unwindKind_[static_cast<std::size_t>(CodeOf(static_cast<std::uint8_t>(Top(child, pile))))] == kind &&
                       suit_[static_cast<std::size_t>(CodeOf(static_cast<std::uint8_t>(Top(child, pile))))] ==
                           suit_[static_cast<std::size_t>(CodeOf(start.cards[static_cast<std::size_t>(Begin(start, pile))]))];
            });
            if (!laid)
                return std::nullopt;
        }
    while (!StockAndWasteOut(position))
        if (!play([&](const ModelMove& move, const ModelPosition&) {
                return move.kind == ModelMove::Kind::Cards && piles_[move.to].role == Role::Reserve && piles_[move.from].role != Role::Reserve;
            }))
            return std::nullopt;
    // Home: the unwinding test is exact once nothing is left to lay, so any move that keeps
    // the table alive leads on to the win.
    while (!IsWon(position))
        if (!play([&](const ModelMove& move, const ModelPosition& child) {
                return move.kind == ModelMove::Kind::Cards && piles_[move.to].role == Role::Foundation && !IsDead(child);
            }))
            return std::nullopt;
    return line;
}

} // namespace marlowe
