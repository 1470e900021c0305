// Every test here uses Allegro's packfiles, datafiles or memory bitmaps.

#include <gtest/gtest.h>

#include <memory>

#include "tools/assetgen/lib/allegro_session.h"

namespace {

class AllegroEnvironment : public ::testing::Environment {
public:
    void SetUp() override { session_ = std::make_unique<assetgen::AllegroSession>(); }
    void TearDown() override { session_.reset(); }

private:
    std::unique_ptr<assetgen::AllegroSession> session_;
};

[[maybe_unused]] ::testing::Environment* const kAllegro =
    ::testing::AddGlobalTestEnvironment(new AllegroEnvironment);

}  // namespace
