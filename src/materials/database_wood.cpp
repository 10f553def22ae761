/*
 * Each query is forwarded to the wood table of whichever database is open at that moment, so the
 * one shared object can outlive a change of database. Nothing is cached here.
 */
#include "materials/database_wood.h"

#include "materials/vqdatabase.h"

namespace zel {

namespace {

class DatabaseWood : public WoodStrengths {
public:
    int16_t WoodCount() const override { return W() ? W()->WoodCount() : int16_t{0}; }
    std::string Name(int16_t row) const override { return W() ? W()->WoodName(row) : ""; }
    float Fb(int16_t row) const override { return W() ? W()->Fb(row) : 0.0f; }
    float Fs(int16_t row) const override { return W() ? W()->Fs(row) : 0.0f; }
    float Young(int16_t row) const override { return W() ? W()->Young(row) : 0.0f; }
    float WoodDFactor(int16_t row, int16_t depth, int16_t& glulam) const override {
        // Set before the database is looked up, so the caller's variable is defined even when the
        // neutral factor 1 is returned.
        glulam = 0;
        return W() ? W()->WoodDFactor(row, depth, glulam) : 1.0f;
    }

private:
    static VQ_Wood* W() {
        VQdatabase* db = MaterialDatabase();
        return db ? &db->Wood() : nullptr;
    }
};

}  // namespace

const WoodStrengths& DatabaseWoodStrengths() {
    static const DatabaseWood wood;
    return wood;
}

}  // namespace zel
