#include "ui/toolkit/qt/palettes.h"

#include <QApplication>
#include <algorithm>
#include <array>
#include <cstddef>

namespace sumora::toolkit::qt {
namespace {

// The sRGB curve: each 8-bit channel value v as linear light, v / 255 / 12.92 at the dark end and
// ((v / 255 + 0.055) / 1.055) ^ 2.4 above 0.04045. A table rather than std::pow, because the first
// call into the C library's power functions alone adds about 250 KiB to the program's peak memory.
// clang-format off
constexpr std::array<double, 256> kLinearLight = {
    0.0, 0.000303527, 0.000607054, 0.000910581, 0.001214108, 0.001517635, 0.001821162,
    0.002124689, 0.002428216, 0.002731743, 0.00303527, 0.003346536, 0.003676507, 0.004024717,
    0.004391442, 0.004776953, 0.005181517, 0.005605392, 0.006048833, 0.006512091, 0.00699541,
    0.007499032, 0.008023193, 0.008568126, 0.009134059, 0.009721217, 0.01032982, 0.01096009,
    0.01161225, 0.01228649, 0.01298303, 0.01370208, 0.01444384, 0.01520851, 0.01599629,
    0.01680738, 0.01764195, 0.01850022, 0.01938236, 0.02028856, 0.02121901, 0.02217388,
    0.02315337, 0.02415763, 0.02518686, 0.02624122, 0.02732089, 0.02842604, 0.02955683,
    0.03071344, 0.03189603, 0.03310477, 0.03433981, 0.03560131, 0.03688945, 0.03820437,
    0.03954624, 0.0409152, 0.04231141, 0.04373503, 0.0451862, 0.04666509, 0.04817182,
    0.04970657, 0.05126946, 0.05286065, 0.05448028, 0.05612849, 0.05780543, 0.05951124,
    0.06124605, 0.06301002, 0.06480327, 0.06662594, 0.06847817, 0.0703601, 0.07227185,
    0.07421357, 0.07618538, 0.07818742, 0.08021982, 0.08228271, 0.08437621, 0.08650046,
    0.08865559, 0.09084171, 0.09305896, 0.09530747, 0.09758735, 0.09989873, 0.1022417,
    0.1046165, 0.1070231, 0.1094617, 0.1119324, 0.1144354, 0.1169707, 0.1195384,
    0.1221388, 0.1247718, 0.1274377, 0.1301365, 0.1328683, 0.1356333, 0.1384316,
    0.1412633, 0.1441285, 0.1470273, 0.1499598, 0.1529262, 0.1559265, 0.1589608,
    0.1620294, 0.1651322, 0.1682694, 0.1714411, 0.1746474, 0.1778884, 0.1811642,
    0.184475, 0.1878208, 0.1912017, 0.1946178, 0.1980693, 0.2015563, 0.2050787,
    0.2086369, 0.2122308, 0.2158605, 0.2195262, 0.223228, 0.2269659, 0.23074,
    0.2345506, 0.2383976, 0.2422811, 0.2462013, 0.2501583, 0.2541521, 0.2581829,
    0.2622507, 0.2663556, 0.2704978, 0.2746773, 0.2788943, 0.2831487, 0.2874408,
    0.2917706, 0.2961383, 0.3005438, 0.3049873, 0.3094689, 0.3139887, 0.3185468,
    0.3231432, 0.3277781, 0.3324515, 0.3371636, 0.3419144, 0.3467041, 0.3515326,
    0.3564001, 0.3613068, 0.3662526, 0.3712377, 0.3762621, 0.381326, 0.3864294,
    0.3915725, 0.3967552, 0.4019778, 0.4072402, 0.4125426, 0.4178851, 0.4232677,
    0.4286905, 0.4341536, 0.4396572, 0.4452012, 0.4507858, 0.456411, 0.462077,
    0.4677838, 0.4735315, 0.4793202, 0.4851499, 0.4910208, 0.496933, 0.5028865,
    0.5088813, 0.5149177, 0.5209956, 0.5271151, 0.5332764, 0.5394795, 0.5457245,
    0.5520114, 0.5583404, 0.5647115, 0.5711248, 0.5775804, 0.5840784, 0.5906188,
    0.5972018, 0.6038273, 0.6104956, 0.6172066, 0.6239604, 0.6307571, 0.6375969,
    0.6444797, 0.6514056, 0.6583748, 0.6653873, 0.6724432, 0.6795425, 0.6866853,
    0.6938718, 0.7011019, 0.7083758, 0.7156935, 0.7230551, 0.7304607, 0.7379104,
    0.7454042, 0.7529422, 0.7605245, 0.7681511, 0.7758222, 0.7835378, 0.7912979,
    0.7991027, 0.8069523, 0.8148466, 0.8227858, 0.8307699, 0.838799, 0.8468732,
    0.8549926, 0.8631572, 0.8713671, 0.8796224, 0.8879231, 0.8962694, 0.9046612,
    0.9130987, 0.9215819, 0.9301109, 0.9386857, 0.9473065, 0.9559734, 0.9646862,
    0.9734453, 0.9822506, 0.9911021, 1.0,
};
// clang-format on

double luminance(const QColor& colour) {
    const QColor rgb = colour.toRgb();
    return 0.2126 * linearLight(rgb.red()) + 0.7152 * linearLight(rgb.green()) +
           0.0722 * linearLight(rgb.blue());
}

// The channel value `step` steps of `steps` on the way from `from` to `to`, to the nearest
// integer (integer arithmetic: no call into the C library's mathematics).
int mix(int from, int to, int step, int steps) {
    const int scaled = (to - from) * step;
    return from + (scaled >= 0 ? scaled + steps / 2 : scaled - steps / 2) / steps;
}

}  // namespace

double linearLight(int channel) {
    return kLinearLight.at(static_cast<std::size_t>(std::clamp(channel, 0, 255)));
}

double contrastRatio(const QColor& a, const QColor& b) {
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor readableOn(const QColor& background, const QColor& preferred, const QColor& strongest,
                  double ratio) {
    constexpr int kSteps = 255;
    const QColor from = preferred.toRgb();
    const QColor to = strongest.toRgb();
    for (int step = 0; step <= kSteps; ++step) {
        const QColor candidate(mix(from.red(), to.red(), step, kSteps),
                               mix(from.green(), to.green(), step, kSteps),
                               mix(from.blue(), to.blue(), step, kSteps));
        if (contrastRatio(candidate, background) >= ratio) {
            return candidate;
        }
    }
    return to;
}

QPalette standardPalette() {
    QPalette palette = QApplication::palette();
    for (int group = 0; group < QPalette::NColorGroups; ++group) {
        for (int role = 0; role < QPalette::NColorRoles; ++role) {
            const auto g = static_cast<QPalette::ColorGroup>(group);
            const auto r = static_cast<QPalette::ColorRole>(role);
            palette.setBrush(g, r, palette.brush(g, r));
        }
    }
    palette.setColor(
        QPalette::Disabled, QPalette::Text,
        readableOn(palette.color(QPalette::Disabled, QPalette::Base),
                   palette.color(QPalette::Disabled, QPalette::Text),
                   palette.color(QPalette::Active, QPalette::Text), kReadableContrast));
    return palette;
}

}  // namespace sumora::toolkit::qt
