#!/usr/bin/env bash
# Creates the test CA and the server certificates the local HTTPS test servers use:
# localhost (good), otherhost (valid but for another name) and an expired localhost one.
set -euo pipefail
dir=$1
mkdir -p "$dir"; cd "$dir"
openssl req -x509 -newkey rsa:2048 -nodes -keyout ca.key -out ca.pem -days 3650 \
  -subj "/CN=Korvel Test Root CA" -addext "basicConstraints=critical,CA:TRUE" \
  -addext "keyUsage=critical,keyCertSign,cRLSign" 2>/dev/null
openssl x509 -in ca.pem -outform DER -out ca.der
issue() { # name cn san days [startdate enddate]
  local name=$1 cn=$2 san=$3 days=$4
  openssl req -newkey rsa:2048 -nodes -keyout "$name.key" -out "$name.csr" -subj "/CN=$cn" 2>/dev/null
  printf 'subjectAltName=%s\nbasicConstraints=CA:FALSE\nextendedKeyUsage=serverAuth\n' "$san" > "$name.ext"
  if [ "$days" = expired ]; then
    # A certificate whose validity ended long ago (openssl ca-less: backdate via -not_before/-not_after is
    # not in OpenSSL 3.0's x509, so sign with a negative-length window through 'openssl ca').
    mkdir -p ca-db; : > ca-db/index.txt; echo 1000 > ca-db/serial
    cat > ca-db/ca.cnf <<CNF
[ca]
default_ca=test
[test]
database=ca-db/index.txt
serial=ca-db/serial
new_certs_dir=ca-db
default_md=sha256
policy=any
copy_extensions=none
[any]
commonName=supplied
CNF
    openssl ca -batch -config ca-db/ca.cnf -cert ca.pem -keyfile ca.key -in "$name.csr" -out "$name.pem" \
      -startdate 20200101000000Z -enddate 20200201000000Z -extfile "$name.ext" -notext 2>/dev/null
  else
    openssl x509 -req -in "$name.csr" -CA ca.pem -CAkey ca.key -CAcreateserial -out "$name.pem" \
      -days "$days" -extfile "$name.ext" 2>/dev/null
  fi
  rm -f "$name.csr" "$name.ext"
}
issue localhost localhost "DNS:localhost,IP:127.0.0.1" 825
issue otherhost otherhost.invalid "DNS:otherhost.invalid" 825
issue expired localhost "DNS:localhost" expired
echo "$dir"
