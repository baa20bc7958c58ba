#pragma once
/// Base of the controllers that exist once per run or per scene. `Instance()` finds the one in
/// the loaded scenes without any reference being wired in, and makes one when there is none,
/// so a caller never gets nothing back:
///
///   class EscapeManager : public Singleton<EscapeManager> { ... };
///   EscapeManager::Instance()->ChangeCurrentPopup(CurrentPopup::Setting);
///
/// A component made that way carries none of the values a scene would give it; the scenes
/// are expected to hold the ones whose settings matter (the shell lives in the boot scene).

#include <cxxabi.h>

#include <cstdlib>
#include <string>
#include <typeindex>
#include <typeinfo>

#include "engine/core/engine.h"
#include "engine/core/type_registry.h"
#include "engine/core/world.h"

/// The game's name of a component type: `T::kTypeName` when the type declares one, else the
/// name it was registered under, else its C++ name.
template <class T>
struct TypeNameOf {
    static std::string Get() {
        if constexpr (requires { T::kTypeName; }) {
            return std::string(T::kTypeName);
        } else {
            if (const auto* info = engine::TypeRegistry::Get().Find(std::type_index(typeid(T))))
                return info->name;
            int status = 0;
            char* plain = abi::__cxa_demangle(typeid(T).name(), nullptr, nullptr, &status);
            std::string name = status == 0 && plain ? plain : typeid(T).name();
            std::free(plain);
            return name;
        }
    }
};

template <class T>
class Singleton : public engine::Component {
  public:
    /// The cached component while it lives; else the first one in the loaded scenes (active
    /// ones first, so a component woken later in the same load is still found); else a new
    /// object "<Type> (Singleton)" that is kept across scene loads.
    static T* Instance() {
        if (T* live = m_Instance.get(); live && !live->IsDestroying()) return live;
        engine::World& world = engine::World::Get();
        T* found = world.FindObjectOfType<T>(false);
        if (!found) found = world.FindObjectOfType<T>(true);
        if (!found) found = Create();
        m_Instance = found;
        return found;
    }

  protected:
    Singleton() = default;

  private:
    static T* Create() {
        engine::World& world = engine::World::Get();
        engine::GameObject* object = world.CreateGameObject(TypeNameOf<T>::Get() + " (Singleton)");
        // Kept switched off until the cache is set, so that an Instance() call from the new
        // component's own Awake returns it instead of making a second one.
        object->SetActive(false);
        T* made = object->AddComponent<T>();
        m_Instance = made;
        world.DontDestroyOnLoad(object);
        object->SetActive(true);
        return made;
    }

    static inline engine::Ref<T> m_Instance;
};
