#pragma once
// The rules beneath the state (the history's texts, the outputs file's errors, the peg-in
// lines) name their texts by key and take a function that shows a key in the user's
// language; these are those functions.

#include <functional>
#include <string>
#include <string_view>

#include <QCoreApplication>

namespace corvanta::app {

/// Looks each key up in `context` (a string literal: the context the sources list the
/// keys under with QT_TRANSLATE_NOOP), at the time of the call, so a language switch
/// reaches the next text made.
[[nodiscard]] inline std::function<std::string(std::string_view)> translatorOf(const char* context)
{
    return [context](std::string_view key) {
        return QCoreApplication::translate(context, std::string{key}.c_str()).toStdString();
    };
}

/// The transaction history's texts (kinds, statuses, directions), made once.
[[nodiscard]] inline const std::function<std::string(std::string_view)>& transactionTexts()
{
    static const auto translate = translatorOf("TransItemHelper");
    return translate;
}

}  // namespace corvanta::app
