#pragma once

// A process-wide service, built the first time any thread asks for it and destroyed
// at exit. Construction is safe against two threads asking at once.
template<class T> class Singleton
{
public:
	Singleton(const Singleton &) = delete;
	Singleton &operator=(const Singleton &) = delete;

	static T &Ref()
	{
		static T instance;
		return instance;
	}

protected:
	Singleton() = default;
	~Singleton() = default;
};
