#include "ResponsiveUtils.h"

#include <QString>

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>

struct SizeCase {
    qreal width;
    bool mobile, tablet, desktop;
    qreal padding, radius, font;
};

void PrintTo(const SizeCase &c, std::ostream *os) {
    *os << "width " << c.width;
}

class ResponsiveBounds : public ::testing::TestWithParam<SizeCase> {};

// Both bounds belong to the larger class. Font sizes 14 / 16 / 18 come back per class.
TEST_P(ResponsiveBounds, ClassAndSizes) {
    const SizeCase c = GetParam();
    EXPECT_EQ(ResponsiveUtils::isMobile(c.width), c.mobile);
    EXPECT_EQ(ResponsiveUtils::isTablet(c.width), c.tablet);
    EXPECT_EQ(ResponsiveUtils::isDesktop(c.width), c.desktop);
    EXPECT_EQ(ResponsiveUtils::getResponsivePadding(c.width), c.padding);
    EXPECT_EQ(ResponsiveUtils::getResponsiveMargin(c.width),
              QMarginsF(c.padding, c.padding, c.padding, c.padding));
    EXPECT_EQ(ResponsiveUtils::getResponsiveBorderRadius(c.width), c.radius);
    EXPECT_EQ(ResponsiveUtils::getResponsiveFontSize(c.width, 14, 16, 18), c.font);
}

INSTANTIATE_TEST_SUITE_P(Widths, ResponsiveBounds,
                         ::testing::Values(SizeCase{0, true, false, false, 16, 12, 14},
                                           SizeCase{599, true, false, false, 16, 12, 14},
                                           SizeCase{599.5, true, false, false, 16, 12, 14},
                                           SizeCase{600, false, true, false, 24, 16, 16},
                                           SizeCase{899, false, true, false, 24, 16, 16},
                                           SizeCase{900, false, false, true, 32, 20, 18},
                                           SizeCase{2560, false, false, true, 32, 20, 18}),
                         [](const ::testing::TestParamInfo<SizeCase> &info) {
                             // "w599", "w599_5", ...
                             // Appended, not "w" + a temporary: GCC 12 warns falsely (-Wrestrict).
                             std::string name = "w";
                             name += QString::number(info.param.width).toStdString();
                             std::replace(name.begin(), name.end(), '.', '_');
                             return name;
                         });

// QML reads the same table through the singleton, following the window's width.
TEST(ResponsiveObject, FollowsTheWindowWidth) {
    ResponsiveUtils utils;
    int changes = 0;
    QObject::connect(&utils, &ResponsiveUtils::changed, [&] { ++changes; });
    utils.setWindowWidth(599);
    EXPECT_TRUE(utils.mobile());
    EXPECT_EQ(utils.padding(), 16);
    utils.setWindowWidth(600);
    EXPECT_TRUE(utils.tablet());
    EXPECT_EQ(utils.margin(), 24);
    EXPECT_EQ(utils.borderRadius(), 16);
    utils.setWindowWidth(900);
    EXPECT_TRUE(utils.desktop());
    EXPECT_EQ(utils.fontSize(14, 16, 18), 18);
    EXPECT_EQ(changes, 3);
}
