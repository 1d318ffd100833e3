#!/usr/bin/python3
"""Makes and signs the game's update packages, with libsodium.

  sign-update.py keygen SECRET_KEY_FILE
      Makes a key pair: the secret key goes to the file, readable by you alone; the
      public key is printed as the 64 hex digits the build option takes.
  sign-update.py pack EXECUTABLE PACKAGE
      Packs the executable: "BuTT", its size as a little-endian 32-bit number, and the
      executable compressed with bzip2.
  sign-update.py sign SECRET_KEY_FILE KIND NUMBER PACKAGE
      Writes PACKAGE.sig: the 64-byte signature over the line "KIND NUMBER\\n" followed
      by the whole package. KIND is stable, beta or snapshot; NUMBER is the build number
      the update server offers, or its time for a snapshot.
"""

import bz2
import ctypes
import os
import struct
import sys

PUBLIC_KEY_BYTES = 32
SECRET_KEY_BYTES = 64
SIGNATURE_BYTES = 64
KINDS = ("stable", "beta", "snapshot")


def sodium():
    library = ctypes.CDLL("libsodium.so.23")
    if library.sodium_init() < 0:
        sys.exit("libsodium could not start")
    return library


def keygen(secret_path):
    library = sodium()
    public = ctypes.create_string_buffer(PUBLIC_KEY_BYTES)
    secret = ctypes.create_string_buffer(SECRET_KEY_BYTES)
    library.crypto_sign_keypair(public, secret)
    descriptor = os.open(secret_path, os.O_WRONLY | os.O_CREAT | os.O_EXCL, 0o600)
    with os.fdopen(descriptor, "wb") as file:
        file.write(secret.raw)
    print(public.raw.hex())


def pack(executable_path, package_path):
    with open(executable_path, "rb") as file:
        executable = file.read()
    with open(package_path, "wb") as file:
        file.write(b"BuTT" + struct.pack("<I", len(executable)) + bz2.compress(executable, 9))


def sign(secret_path, kind, number, package_path):
    if kind not in KINDS or not (number.isascii() and number.isdigit()):
        sys.exit("the kind is one of %s and the number a whole number" % ", ".join(KINDS))
    # The game writes the number without leading zeros: "042" must sign build 42.
    number = str(int(number))
    with open(secret_path, "rb") as file:
        secret = file.read()
    if len(secret) != SECRET_KEY_BYTES:
        sys.exit("%s holds no secret key" % secret_path)
    with open(package_path, "rb") as file:
        message = ("%s %s\n" % (kind, number)).encode() + file.read()
    signature = ctypes.create_string_buffer(SIGNATURE_BYTES)
    if sodium().crypto_sign_detached(signature, None, message, ctypes.c_ulonglong(len(message)), secret) != 0:
        sys.exit("signing failed")
    with open(package_path + ".sig", "wb") as file:
        file.write(signature.raw)


def main(arguments):
    commands = {"keygen": (keygen, 1), "pack": (pack, 2), "sign": (sign, 4)}
    if not arguments or arguments[0] not in commands or len(arguments) - 1 != commands[arguments[0]][1]:
        sys.exit(__doc__)
    command, _ = commands[arguments[0]]
    command(*arguments[1:])


if __name__ == "__main__":
    main(sys.argv[1:])
