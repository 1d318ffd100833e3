#pragma once

// A 2 × 2 matrix with rows (a, b) and (c, d), and a 2-vector, passed by value. A save being
// placed is turned, flipped and moved with these.
struct Matrix2
{
	float a, b, c, d;
};

struct Vector2
{
	float x, y;
};

constexpr Matrix2 MakeMatrix2(float a, float b, float c, float d)
{
	return {a, b, c, d};
}

constexpr Vector2 MakeVector2(float x, float y)
{
	return {x, y};
}

constexpr Matrix2 MultiplyMatrices(Matrix2 m, Matrix2 n)
{
	return {m.a * n.a + m.b * n.c, m.a * n.b + m.b * n.d, m.c * n.a + m.d * n.c, m.c * n.b + m.d * n.d};
}

constexpr Vector2 MultiplyMatrixVector(Matrix2 m, Vector2 v)
{
	return {m.a * v.x + m.b * v.y, m.c * v.x + m.d * v.y};
}

constexpr Matrix2 ScaleMatrix(Matrix2 m, float s)
{
	return {m.a * s, m.b * s, m.c * s, m.d * s};
}

constexpr Vector2 ScaleVector(Vector2 v, float s)
{
	return {v.x * s, v.y * s};
}

constexpr Vector2 AddVectors(Vector2 v, Vector2 w)
{
	return {v.x + w.x, v.y + w.y};
}

constexpr Vector2 SubtractVectors(Vector2 v, Vector2 w)
{
	return {v.x - w.x, v.y - w.y};
}
