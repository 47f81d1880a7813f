/*
 * Picks texts and picture names by the device's language, which is asked for again at each call.
 * Each language has its own list of pointers into textTable, filled on first use and then kept, so
 * a change of language moves to another list and leaves earlier pointers valid.
 */
#include "core/LanguageManager.h"

#include "core/TextTable.h"
#include "engine/Runtime.h"
#include "engine/base/Log.h"

#include <algorithm>

namespace quorvane {

Language deviceLanguage() {
    const std::string& code = engine::runtime().language();
    if (code == "ko") {
        return Language::Korean;
    }
    if (code == "zh") {
        return Language::Chinese;
    }
    // Codes must match exactly; anything else falls to English.
    return code == "pt" ? Language::Portuguese : Language::English;
}

std::string localizedPicture(std::string_view koreanFile) {
    std::string file(koreanFile);
    // Without a dot rfind gives npos, the largest value, so min picks the end: "logo" becomes
    // "logoEn" and "a.b.png" becomes "a.bEn.png".
    return isKorean() ? file : file.insert(std::min(file.rfind('.'), file.size()), "En");
}

std::unique_ptr<LanguageManager> LanguageManager::m_mySingleton;

LanguageManager::LanguageManager() {
    textsIn(deviceLanguage());
    // Only the device's own list has been filled by now, so this one has entries only on a
    // Portuguese device.
    if (!portugueseTexts.empty()) {
        engine::logInfo("** Portuguese");
    }
}

LanguageManager& LanguageManager::sharedLanguageManager() {
    if (!m_mySingleton) {
        m_mySingleton = std::make_unique<LanguageManager>();
    }
    return *m_mySingleton;
}

const char* LanguageManager::getText(TextId id) {
    const TextList& texts = textsIn(deviceLanguage());
    // A negative id turns into a huge index, so the one comparison below rejects it too.
    const auto index = static_cast<std::size_t>(id);
    return index < texts.size() ? texts[index] : "";
}

const LanguageManager::TextList& LanguageManager::textsIn(Language language) {
    const auto filled = [](TextList& list, const char* Translations::*column) -> const TextList& {
        if (list.empty()) {
            for (const Translations& row : textTable) {
                list.push_back(row.*column);
            }
        }
        return list;
    };
    switch (language) {
    case Language::Korean: return filled(koreanTexts, &Translations::korean);
    case Language::Chinese: return filled(chineseTexts, &Translations::chinese);
    case Language::Portuguese: return filled(portugueseTexts, &Translations::portuguese);
    case Language::English: break;
    }
    return filled(englishTexts, &Translations::english);
}

} // namespace quorvane
