// Physics components come from content files with their fields, and write them back for dumps.

#include "engine/core/content_loader.h"
#include "physics_fixture.h"

namespace physics_test {
namespace {

// Collects the fields of a component as JSON by walking its type information and calling each
// field's writer. The tests use it to compare what was loaded from a template with what is written
// back. The others look types up by name in the registry, which the fixture fills once per
// process, and feed faulty components to the loader to see which field its error names.
json FieldsOf(const Component& c) {
    json out = json::object();
    for (const auto& f : c.typeInfo()->fields) out[f.name] = f.write(c);
    return out;
}

TEST_F(PhysicsTest, LineTemplateLoadsWithItsFields) {
    Prefab prefab{"Line.json", json::parse(R"({
        "name": "Line", "tag": "line",
        "components": [
            {"type": "Rigidbody2D", "bodyType": "Kinematic", "gravityScale": 0},
            {"type": "EdgeCollider2D", "points": [[0, 0], [1, 0]], "offset": [0, 0.5]},
            {"type": "CircleCollider2D", "radius": 0.25, "isTrigger": true, "enabled": false}
        ]})")};
    GameObject* line = Instantiate(prefab);
    ASSERT_NE(line, nullptr);
    auto* body = line->GetComponent<Rigidbody2D>();
    auto* edge = line->GetComponent<EdgeCollider2D>();
    auto* circle = line->GetComponent<CircleCollider2D>();
    EXPECT_EQ(body->bodyType, RigidbodyType2D::Kinematic);
    EXPECT_EQ(edge->pointCount(), 2);
    EXPECT_EQ(edge->offset, (Vector2{0, 0.5f}));
    EXPECT_FLOAT_EQ(circle->radius, 0.25f);
    EXPECT_FALSE(circle->enabled());

    // The enum is written back by name, in the form the template uses, rather than as a number.
    EXPECT_EQ(FieldsOf(*body)["bodyType"], "Kinematic");
    EXPECT_EQ(FieldsOf(*edge)["points"], json::parse("[[0.0, 0.0], [1.0, 0.0]]"));
    EXPECT_EQ(FieldsOf(*circle)["isTrigger"], true);
    EXPECT_EQ(FieldsOf(*circle)["enabled"], false);
}

TEST_F(PhysicsTest, EveryColliderTypeAnswersToColliderTwoD) {
    for (const char* name :
         {"CircleCollider2D", "BoxCollider2D", "PolygonCollider2D", "EdgeCollider2D"}) {
        const TypeInfo* type = TypeRegistry::Get().Find(name);
        ASSERT_NE(type, nullptr) << name;
        EXPECT_TRUE(type->IsA("Collider2D")) << name;
        EXPECT_NE(type->FindField("isTrigger"), nullptr) << name;
        // A type with a create function can be built from content by name; the abstract base is
        // registered without one, so it serves only for IsA checks.
        EXPECT_NE(type->create, nullptr) << name;
    }
    EXPECT_EQ(TypeRegistry::Get().Find("Collider2D")->create, nullptr) << "abstract";
}

TEST_F(PhysicsTest, BadPhysicsFieldsFailTheLoadByName) {
    const std::pair<const char*, const char*> cases[] = {
        {R"({"type": "Rigidbody2D", "bodyType": "Floating"})", "Rigidbody2D.bodyType"},
        {R"({"type": "BoxCollider2D", "size": "big"})", "BoxCollider2D.size"},
        {R"({"type": "EdgeCollider2D", "points": [[0, 0], [1]]})", "EdgeCollider2D.points"},
    };
    // Each component is wrapped in a minimal prefab, so the faulty field is the only thing that
    // can fail. In the last case the second point, [1], lacks its y.
    for (const auto& [component, key] : cases) {
        Prefab prefab{"Bad.json", json::parse(std::string(R"({"name": "Bad", "components": [)") +
                                              component + "]}")};
        std::unique_ptr<GameObject> out;
        // The error comes back as text; searching it for "Type.field" leaves the rest of the
        // wording free to change.
        std::string err = ContentLoader::BuildPrefab(prefab, out);
        EXPECT_NE(err.find(key), std::string::npos) << err;
    }
}

}  // namespace
}  // namespace physics_test
