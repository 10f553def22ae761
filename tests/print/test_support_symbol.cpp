// The support symbols: every stroke in page millimetres.
#include <array>
#include <vector>

#include "print/support_symbol.h"
#include "print_fixture.h"

namespace zel::test {
namespace {

using Seg = std::array<float, 4>;

struct SupportSymbolTest : PrintFixture {
    void SetUp() override {
        PrintFixture::SetUp();
        ASSERT_EQ(Start(), 0);
    }
    // Lines drawn since the last call, in print-area coordinates.
    std::vector<Seg> Strokes() {
        std::vector<Seg> v;
        const auto items = ItemsOf<PrintLineItem>(Page());
        for (size_t i = seen_; i < items.size(); ++i) {
            const auto& l = items[i];
            v.push_back({l.x1 - prn->LeftMargin(), l.y1 - prn->TopMargin(),
                         l.x2 - prn->LeftMargin(), l.y2 - prn->TopMargin()});
        }
        seen_ = items.size();
        return v;
    }
    void Expect(const std::vector<Seg>& want, const char* what) {
        SCOPED_TRACE(what);
        const auto got = Strokes();
        ASSERT_EQ(got.size(), want.size());
        for (size_t i = 0; i < got.size(); ++i)
            for (size_t j = 0; j < 4; ++j) EXPECT_NEAR(got[i][j], want[i][j], 1e-4) << i;
    }
    size_t seen_ = 0;
};

TEST_F(SupportSymbolTest, SymbolsByKind) {
    const std::vector<Seg> pin{{50, 50, 51, 52}, {51, 52, 49, 52}, {49, 52, 50, 50}};
    for (const int16_t kind : {1, 15}) {
        SupportSymbol(*prn, 50, 50, kind);
        Expect(pin, "pin");
    }
    for (const int16_t kind : {2, 16, -2, -16}) {
        SupportSymbol(*prn, 50, 50, kind);
        Expect({{53, 45, 47, 55}}, "beam slash");
    }
    SupportSymbol(*prn, 50, 50, -1);
    Expect({{50, 50, 50.5f, 51}, {50.5f, 51, 49.5f, 51}, {49.5f, 51, 50, 50}}, "half triangle");
    SupportSymbol(*prn, 50, 50, 3);
    Expect({{50, 50, 55, 45},
            {53, 43, 57, 47},
            {53, 43, 55, 43},
            {54, 44, 56, 44},
            {55, 45, 57, 45},
            {56, 46, 58, 46},
            {57, 47, 58, 47}},
           "cantilever");
    for (const int16_t kind : {-15, -3, 13, 0}) {
        SupportSymbol(*prn, 50, 50, kind);
        Expect({}, "nothing");
    }
}

TEST_F(SupportSymbolTest, FixedEndsBySide) {
    FixedSymbol(*prn, 50, 50, 0);
    Expect({{50, 48, 50, 52},
            {51, 48, 52, 49},
            {50, 48, 52, 50},
            {50, 49, 52, 51},
            {50, 50, 52, 52},
            {50, 51, 51, 52}},
           "side 0");
    FixedSymbol(*prn, 50, 50, 2);
    Expect({{50, 48, 50, 52},
            {49, 48, 48, 49},
            {50, 48, 48, 50},
            {50, 49, 48, 51},
            {50, 50, 48, 52},
            {50, 51, 49, 52}},
           "side 2");
    FixedSymbol(*prn, 50, 50, 3);
    FixedSymbol(*prn, 50, 50, -1);
    Expect({}, "other sides");
}

}  // namespace
}  // namespace zel::test
