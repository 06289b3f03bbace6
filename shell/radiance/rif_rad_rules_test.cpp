// The check of rad's rules itself: it has to object where rad would, or the
// tests that rely on it prove nothing.
#include <gtest/gtest.h>

#include "shell/radiance/rad_rules_check.h"

namespace {

TEST(RadRules, ObjectsWhereRadWould) {
    const char* rejected[] = {
        "FOO= 1",
        "QU= LOW",  // shorter than three letters
        "quality= LOW",
        "QUALITY= BEST",
        "PENUMBRAS= maybe",
        "ZONE= I 0 1 0 1",
        "ZONE= Q 0 1 0 1 0 1",
        "ZONE= I 1 0 0 1 0 1",
        "RESOLUTION= 0",
        "RESOLUTION= 1 2 3 4",
        "UP= W",
        "INDIRECT= one",
        "EXPOSURE= bright",
        "view= a -vtq",
        "view= a -vp 1 2",
        "view= a -x 512",
        "view= a -vf",
        "OCTREE= a b",
        "OCTREE= a\nOCT= b",
        "scene a.rad",
        "scene= c:\\proj\\a.rad",
        "view = ",
    };
    for (const char* text : rejected) EXPECT_FALSE(rad_rules::Problems(text).empty()) << text;
}

TEST(RadRules, AcceptsWhatRadTakes) {
    const char* accepted[] = {
        "QUAL= m\nVAR= Hi\nDET= low\nPEN= f",
        "ZONE= Exterior -1 1 -1 1 0 3",
        "UP= -Y",
        "RESOLUTION= 640 480 1.5",
        "view= Xyh -vh 180\nview = 2 -vf a.vf -vh 30",
        "scene= a.rad \\\n  b.rad\nscene= c.rad",
        "# a comment\n#@orbalix LOCATION= -a 40\n\n",
        "EXPOSURE= 2.5\nREPORT= 2 err.txt\nINDIRECT= 3",
        "render= -av .01 .01 .01\nrender= -ab 1",
    };
    for (const char* text : accepted) {
        const auto problems = rad_rules::Problems(text);
        EXPECT_TRUE(problems.empty()) << text << ": " << problems[0];
    }
    EXPECT_TRUE(rad_rules::IsStandardView("XYa"));
    EXPECT_TRUE(rad_rules::IsStandardView("z"));
    EXPECT_FALSE(rad_rules::IsStandardView("nw"));
    EXPECT_FALSE(rad_rules::IsStandardView("YX"));
}

}  // namespace
