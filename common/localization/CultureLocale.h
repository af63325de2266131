/*
 * Names the culture locales that ICultureLocaleHelper can answer with.
 */
#pragma once

namespace Korvanel::Common::Locale::API {

enum class CultureLocale { EN_US = 0, EN_UK = 1, PT = 2 };

} // namespace Korvanel::Common::Locale::API
