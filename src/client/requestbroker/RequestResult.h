#pragma once

#include <memory>
#include <typeinfo>

// What a finished request hands to its listener: one owned object whose type depends on
// the kind of request (a PixelImage for images and renders, the parser's object for API
// calls, the bytes for web calls), or a bare success mark that owns nothing. Whatever is
// not taken is freed with the result.
class RequestResult
{
public:
	RequestResult() = default;

	template<class T> static RequestResult Of(std::unique_ptr<T> object)
	{
		RequestResult result;
		if (object) {
			result.object = Owned(object.release(), [](void *pointer) { delete static_cast<T *>(pointer); });
			result.type = &typeid(T);
		}
		return result;
	}
	// Success without an object.
	static RequestResult Mark()
	{
		RequestResult result;
		result.marked = true;
		return result;
	}

	// Holds an object, or is a mark.
	explicit operator bool() const { return object || marked; }
	bool IsMark() const { return marked; }
	template<class T> bool Holds() const { return object && *type == typeid(T); }
	// The object, when it is a T; null, keeping it, otherwise.
	template<class T> std::unique_ptr<T> Take()
	{
		if (!Holds<T>())
			return nullptr;
		type = nullptr;
		return std::unique_ptr<T>(static_cast<T *>(object.release()));
	}
	template<class T> T *Get() const { return Holds<T>() ? static_cast<T *>(object.get()) : nullptr; }
	void Reset() { *this = RequestResult(); }

private:
	using Owned = std::unique_ptr<void, void (*)(void *)>;
	Owned object{nullptr, [](void *) {}};
	const std::type_info *type = nullptr;
	bool marked = false;
};
