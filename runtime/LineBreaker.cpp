// The line breaker of labels, kept apart from painting so that it can be tested without a screen.
#include "LineBreaker.h"

namespace rt {
namespace {

int skipSpaces(const QString& text, int i)
{
    while (i < text.size() && text[i] == u' ')
        ++i;
    return i;
}

int wordEnd(const QString& text, int i)
{
    while (i < text.size() && text[i] != u' ')
        ++i;
    return i;
}

// The longest run from `begin` that fits, at least one character so that breaking always advances.
int fittingPrefix(const QString& text, int begin, int end, int width, const MeasureText& measure)
{
    int fit = begin + 1;
    while (fit < end && measure(text.mid(begin, fit + 1 - begin)) <= width)
        ++fit;
    return fit;
}

}

std::vector<QString> breakLines(const QString& text, int width, const MeasureText& measure)
{
    std::vector<QString> lines;
    int begin = 0;
    while (begin < text.size()) {
        int end = begin;
        bool hasWord = false;
        for (;;) {
            const int word = skipSpaces(text, end);
            if (word == text.size()) {
                end = word;  // trailing spaces stay with the last line
                break;
            }
            const int after = wordEnd(text, word);
            if (measure(text.mid(begin, after - begin)) <= width) {
                end = after;
                hasWord = true;
                continue;
            }
            if (!hasWord)
                end = fittingPrefix(text, begin, after, width, measure);
            break;
        }
        lines.push_back(text.mid(begin, end - begin));
        begin = skipSpaces(text, end);
    }
    return lines;
}

}
