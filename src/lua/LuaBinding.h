#pragma once

#include <lua.hpp>

#include <memory>

// Makes a C++ wrapper class a script class. The class table is a global under the class
// name: it holds the methods and "new", and calling it constructs. Objects are userdata
// holding one pointer to their wrapper, with a registry metatable of the class name whose
// __index and __metatable are the class table, so getmetatable of an object gives the
// class. An object keeps a registry reference to itself, so it lives until the state is
// closed, and its callbacks receive the very value the script holds.
//
// A wrapper class T provides:
//   static constexpr const char *className;
//   static const LuaMethod<T> methods[];   ended by a row with a null name
//   explicit T(lua_State *L);              reads its arguments from position 1
//   int selfRef;
//   bool Usable() const;                   false once what it wraps is gone
template<class T> struct LuaMethod
{
	const char *name;
	// Gets the method's arguments from position 1, the object already removed.
	int (T::*call)(lua_State *L);
};

template<class T> class LuaBinding
{
public:
	static void Register(lua_State *L)
	{
		lua_newtable(L);
		const int classTable = lua_gettop(L);
		luaL_newmetatable(L, T::className);
		const int objectMeta = lua_gettop(L);

		lua_pushvalue(L, classTable);
		lua_setglobal(L, T::className);

		lua_pushvalue(L, classTable);
		lua_setfield(L, objectMeta, "__metatable");
		lua_pushvalue(L, classTable);
		lua_setfield(L, objectMeta, "__index");
		lua_pushcfunction(L, ToString);
		lua_setfield(L, objectMeta, "__tostring");
		lua_pushcfunction(L, Delete);
		lua_setfield(L, objectMeta, "__gc");

		lua_newtable(L);
		lua_pushcfunction(L, New);
		lua_setfield(L, -2, "__call");
		lua_pushcfunction(L, New);
		lua_setfield(L, classTable, "new");
		lua_setmetatable(L, classTable);

		for (const LuaMethod<T> *row = T::methods; row->name; row++) {
			lua_pushlightuserdata(L, const_cast<LuaMethod<T> *>(row));
			lua_pushcclosure(L, Thunk, 1);
			lua_setfield(L, classTable, row->name);
		}
		lua_pop(L, 2);
	}

	// The wrapper when the value is an object of this class, else null; the stack is left
	// as it was.
	static T *Check(lua_State *L, int index)
	{
		void *data = lua_touserdata(L, index);
		if (!data || lua_islightuserdata(L, index) || !lua_getmetatable(L, index))
			return nullptr;
		luaL_getmetatable(L, T::className);
		const bool ours = lua_rawequal(L, -1, -2);
		lua_pop(L, 2);
		return ours ? *static_cast<T **>(data) : nullptr;
	}

	// The wrapper of an object that must be of this class: the library's type error
	// otherwise.
	static T *CheckObject(lua_State *L, int index)
	{
		T *object = *static_cast<T **>(luaL_checkudata(L, index, T::className));
		if (!object)
			luaL_error(L, "%s has been deleted", T::className);
		return object;
	}

private:
	static int New(lua_State *L)
	{
		if (lua_gettop(L) == 0)
			return 0;
		lua_remove(L, 1);
		std::unique_ptr<T> made(new T(L));
		T **slot = static_cast<T **>(lua_newuserdata(L, sizeof(T *)));
		*slot = nullptr;
		luaL_getmetatable(L, T::className);
		lua_setmetatable(L, -2);
		// From here the collector finalises the wrapper with its userdata.
		T *object = *slot = made.release();
		object->selfRef = luaL_ref(L, LUA_REGISTRYINDEX);
		lua_rawgeti(L, LUA_REGISTRYINDEX, object->selfRef);
		return 1;
	}

	static int Thunk(lua_State *L)
	{
		T *object = CheckObject(L, 1);
		if (!object->Usable())
			luaL_error(L, "%s has been deleted", T::className);
		lua_remove(L, 1);
		const auto *row = static_cast<const LuaMethod<T> *>(lua_touserdata(L, lua_upvalueindex(1)));
		return (object->*(row->call))(L);
	}

	static int ToString(lua_State *L)
	{
		T *object = *static_cast<T **>(luaL_checkudata(L, 1, T::className));
		lua_pushfstring(L, "%p", static_cast<void *>(object));
		lua_pushfstring(L, "%s (%s)", T::className, lua_tostring(L, -1));
		return 1;
	}

	static int Delete(lua_State *L)
	{
		T **slot = static_cast<T **>(luaL_checkudata(L, 1, T::className));
		T *object = *slot;
		*slot = nullptr;
		delete object;
		return 0;
	}
};
