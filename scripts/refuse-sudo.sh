#!/usr/bin/env bash
# Stops a project command that a user has run through sudo: it would build as
# root in that user's checkout, leaving folders the user can no longer build
# in or remove, and start the program as root. The commands ask for sudo
# themselves, only to install packages.
#   scripts/refuse-sudo.sh ./run.sh
if [ "$(id -u)" -eq 0 ] && [ -n "${SUDO_USER:-}" ] && [ "$SUDO_USER" != root ]; then
  echo "Do not run $1 through sudo: it would build as root in your checkout and run as root." >&2
  echo "Run it as $SUDO_USER, without sudo; it asks for sudo itself, only to install what is missing." >&2
  exit 1
fi
