// The locales whose values the conformance comparison and the culture table ask for.
#pragma once

namespace orbel::conformance {

// Locale names as null-terminated UTF-16 literals, ready to pass to the platform functions without
// conversion. The locale questions walk the list in order and put each name into the question
// text, so adding, moving or renaming an entry changes the lines that two targets are compared by.
inline constexpr const char16_t* kLocales[] = {
    u"en-US",      u"en-GB",      u"de-DE", u"de-CH", u"fr-FR",   u"fr-CA",   u"es-ES",
    u"es-MX",      u"it-IT",      u"pt-BR", u"nl-NL", u"sv-SE",   u"fi-FI",   u"da-DK",
    u"nb-NO",      u"pl-PL",      u"cs-CZ", u"hu-HU", u"tr-TR",   u"ru-RU",   u"uk-UA",
    u"el-GR",      u"he-IL",      u"ar-SA", u"ar-EG", u"fa-IR",   u"hi-IN",   u"bn-IN",
    u"th-TH",      u"vi-VN",      u"id-ID", u"ja-JP", u"ko-KR",   u"zh-CN",   u"zh-TW",
    u"sr-Latn-RS", u"sr-Cyrl-RS", u"",      u"en",    u"de",      u"zh-Hans", u"zh-Hant",
    u"sr-Latn",    u"pt-PT",      u"en-AU", u"en-IN", u"ro-RO",   u"sk-SK",   u"bg-BG",
    u"hr-HR",      u"lt-LT",      u"et-EE", u"ca-ES", u"es-ES_tradnl", u"de-DE_phoneb",
    u"ca-ES-valencia",
};

}  // namespace orbel::conformance
