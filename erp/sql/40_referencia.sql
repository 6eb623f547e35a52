-- Fixed reference data of every ERP database (no business data).

insert into orvex_mat.estado (uf, nome, codigo_ibge) values
  ('AC','ACRE',12), ('AL','ALAGOAS',27), ('AP','AMAPA',16), ('AM','AMAZONAS',13), ('BA','BAHIA',29),
  ('CE','CEARA',23), ('DF','DISTRITO FEDERAL',53), ('ES','ESPIRITO SANTO',32), ('GO','GOIAS',52),
  ('MA','MARANHAO',21), ('MT','MATO GROSSO',51), ('MS','MATO GROSSO DO SUL',50), ('MG','MINAS GERAIS',31),
  ('PA','PARA',15), ('PB','PARAIBA',25), ('PR','PARANA',41), ('PE','PERNAMBUCO',26), ('PI','PIAUI',22),
  ('RJ','RIO DE JANEIRO',33), ('RN','RIO GRANDE DO NORTE',24), ('RS','RIO GRANDE DO SUL',43),
  ('RO','RONDONIA',11), ('RR','RORAIMA',14), ('SC','SANTA CATARINA',42), ('SP','SAO PAULO',35),
  ('SE','SERGIPE',28), ('TO','TOCANTINS',17), ('EX','EXTERIOR',null);

insert into orvex.config_orvex (id_config, nome_instalacao, nome_banco, versao_sistema, diretorio_temporario, codigo_app_trafegus)
values (1, 'ERP (base local)', current_database(), '2024.01', '/tmp', '001');

insert into orvex.mensagem_erro (id_mensagem_erro, padrao, mensagem, prioridade) values
  (1, 'update or delete on table "[^"]+" violates foreign key constraint "[^"]+" on table "([^"]+)"',
      'Não é possível excluir ou alterar o registro: existem registros dependentes em outras tabelas (\1).', 10),
  (2, 'insert or update on table "([^"]+)" violates foreign key constraint',
      'O registro informado não existe no cadastro relacionado (tabela \1). Verifique os dados informados.', 10),
  (3, 'duplicate key value violates unique constraint "([^"]+)"',
      'Registro já cadastrado. Não é permitido gravar valores duplicados (\1).', 10),
  (4, 'null value in column "([^"]+)"[^\n]* violates not-null constraint',
      'O campo \1 é de preenchimento obrigatório.', 10),
  (5, 'value too long for type',
      'O valor informado excede o tamanho permitido para o campo.', 20),
  (6, 'violates check constraint "([^"]+)"',
      'O valor informado não é permitido (regra \1).', 20),
  (7, 'permission denied',
      'Usuário sem permissão para executar esta operação. Contate o administrador do sistema.', 30),
  (8, 'deadlock detected',
      'O registro está sendo alterado por outro usuário. Tente novamente em instantes.', 30),
  (9, 'could not obtain lock',
      'O registro está bloqueado por outro usuário. Tente novamente em instantes.', 30),
  (10, 'ORA-00001',
      'Registro já cadastrado. Não é permitido gravar valores duplicados.', 40),
  (11, 'ORA-02292',
      'Não é possível excluir ou alterar o registro: existem registros dependentes em outras tabelas.', 40),
  (12, 'ORA-02291',
      'O registro informado não existe no cadastro relacionado. Verifique os dados informados.', 40),
  (13, 'ORA-01400',
      'Existe campo de preenchimento obrigatório não informado.', 40),
  (14, 'senha inválida ou ausente para o papel',
      'Senha do papel de acesso inválida. Contate o administrador do sistema.', 50),
  (15, 'server closed the connection unexpectedly|no connection to the server|terminating connection',
      'A conexão com o banco de dados foi perdida. Feche o sistema e entre novamente.', 50);
