/*
 * Ranks names against a typed query. FuzzyMatch lower-cases both sides, scores each name with
 * CalculateFuzzyScore, drops the zero scores and returns the leading indexes into the caller's
 * list.
 */
#include "controls/Logic/FuzzySearch.h"

#include <algorithm>
#include <utility>

namespace orbalt {

namespace {

bool IsLetterOrDigit(QChar c)
{
    switch (c.category()) {
    case QChar::Letter_Uppercase:
    case QChar::Letter_Lowercase:
    case QChar::Letter_Titlecase:
    case QChar::Letter_Modifier:
    case QChar::Letter_Other:
    case QChar::Number_DecimalDigit:
        return true;
    default:
        return false;
    }
}

}  // namespace

double FuzzySearch::CalculateFuzzyScore(const QString& query, const QString& text)
{
    if (query.isEmpty() || text.isEmpty())
        return 0.0;
    if (text == query)
        return 1000.0;
    double score = 0.0;
    if (text.startsWith(query))
        score += 100.0;
    if (text.contains(query))
        score += 50.0;
    int previous = -1;
    int position = 0;
    // Each search resumes after the last match, so one character of the name cannot serve two of
    // the query.
    for (QChar wanted : query) {
        int found = -1;
        for (int j = position; j < text.size(); ++j) {
            if (text[j] == wanted) {
                found = j;
                break;
            }
        }
        if (found < 0)
            return 0.0;
        score += 10.0;
        // With previous starting at -1, a match at index 0 also earns this bonus.
        if (found == previous + 1)
            score += 5.0;
        if (found == 0 || !IsLetterOrDigit(text[found - 1]))
            score += 15.0;
        previous = found;
        position = found + 1;
    }
    // "ma" against "mars": 100 + 50, then 30 for 'm' and 15 for 'a', less 1 for two extra
    // characters, gives 194. A query longer than the name has already returned 0.
    score -= 0.5 * static_cast<double>(text.size() - query.size());
    return score < 0.0 ? 0.0 : score;
}

std::vector<int> FuzzySearch::FuzzyMatch(const QString& query, const QStringList& names)
{
    const QString lowered = query.toLower();
    std::vector<std::pair<int, double>> kept;
    for (int i = 0; i < names.size(); ++i) {
        double score = CalculateFuzzyScore(lowered, names[i].toLower());
        if (score > 0.0)
            kept.emplace_back(i, score);
    }
    // The stable sort is what keeps equal scores in list order.
    std::stable_sort(kept.begin(), kept.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
    std::vector<int> result;
    for (std::size_t i = 0; i < kept.size() && i < static_cast<std::size_t>(MaximumMatches); ++i)
        result.push_back(kept[i].first);
    return result;
}

}  // namespace orbalt
