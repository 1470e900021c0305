// The front end refuses a cpfront.dat that lacks what its screens read.
#include <allegro.h>
#include <gtest/gtest.h>

#include "screens/frontend/front_data.h"
#include "tests/screens/frontend/front_fixture.h"

namespace {

class FrontDataTest : public FrontFixture {
protected:
    // The refusal is told in a box: Enter closes it.
    FrontDataTest()
    {
        // Enter is held during every odd 100 ms and released during every even one. Any box that
        // opens therefore gets a fresh press soon after.
        script = [this](long now) { input.keys[KEY_ENTER] = (now / 100) % 2 == 1; };
    }
};

TEST_F(FrontDataTest, TheWholeFileIsAccepted) { EXPECT_EQ(FrontDatafileProblem(data.Get()), ""); }

TEST_F(FrontDataTest, AShortFileIsRefusedAndTheLinkFails)
{
    // The end marker is put one object early. The problem text must name the number of objects it
    // expects.
    data.EndAt(FrontObjectCount - 1);
    EXPECT_NE(FrontDatafileProblem(data.Get()).find("33 objects"), std::string::npos);
    EXPECT_EQ(StartFrontend(data.Get()), ERR_GENERAL);
}

TEST_F(FrontDataTest, AnObjectOfTheWrongKindIsRefused)
{
    static PALETTE stray;
    // A palette takes the place of a button picture, so the object has the wrong type.
    data.Replace(FrontButtonSettings, stray, DAT_PALETTE, sizeof stray);
    EXPECT_NE(FrontDatafileProblem(data.Get()).find("object 13"), std::string::npos);
    EXPECT_EQ(StartFrontend(data.Get()), ERR_GENERAL);
}

TEST_F(FrontDataTest, PicturesThatCannotServeAreRefused)
{
    struct Case {
        int object, w, h;
    };
    // Each picture is just outside what its object can serve. The finished picture is one pixel
    // too wide at 533 or one too high at 431, against the 532 × 430 accepted below.
    for (const Case c : {Case{FrontButtonQuit, 40, 2}, Case{FrontBackground, 320, 240},
                         Case{FrontFinishedPicture, 533, 100}, Case{FrontFinishedPicture, 100, 431}}) {
        FakeFrontDatafile fresh;
        fresh.Replace(c.object, fresh.Picture(c.w, c.h, 1), DAT_BITMAP, 0);
        EXPECT_NE(FrontDatafileProblem(fresh.Get()), "") << c.object;
    }
    FakeFrontDatafile largest;
    largest.Replace(FrontFinishedPicture, largest.Picture(532, 430, 1), DAT_BITMAP, 0);
    EXPECT_EQ(FrontDatafileProblem(largest.Get()), "");
}

} // namespace
