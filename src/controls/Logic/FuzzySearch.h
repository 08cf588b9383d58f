#pragma once

#include <vector>

#include <QString>
#include <QStringList>

namespace orbalt {

// The scoring of the searchable drop-down: how well a typed query fits an item's name.
class FuzzySearch {
public:
    static constexpr int MaximumMatches = 7;

    // Score of a lower-cased query against a lower-cased name: 1000 for equality; else 100
    // when the name starts with the query, 50 when it contains it, and for each query
    // character matched in order (greedily) 10, plus 5 when it follows the previous match,
    // plus 15 at a word start; less 0.5 per extra character of the name. 0 when a query
    // character is not found, when either side is empty, and instead of a negative score.
    static double CalculateFuzzyScore(const QString& query, const QString& text);

    // The indexes of the best names for a query (at most 7), best first; equal scores keep
    // the list's order. Names and query are compared without regard to case.
    static std::vector<int> FuzzyMatch(const QString& query, const QStringList& names);
};

}  // namespace orbalt
